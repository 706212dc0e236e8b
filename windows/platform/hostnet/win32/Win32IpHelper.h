/*
 * IpHelper that reads adapters through a GetAdaptersInfo loaded at run time.
 */
#pragma once
#include "platform/hostnet/IpHelper.h"

namespace platform {

class Win32IpHelper : public IpHelper {
  public:
    AdaptersInfoResult getAdaptersInfo() override;
};

} // namespace platform
