/*
 * Windows ServiceControl that opens the local service control manager.
 */
#pragma once
#include "platform/wifi/ServiceControl.h"

namespace platform {

class Win32ServiceControl : public ServiceControl {
  public:
    std::unique_ptr<ServiceManager> openManager() override;
};

} // namespace platform
