/*
 * Windows ProcessToken whose elevated() reads this process's token.
 */
#pragma once
#include "platform/wifi/ProcessToken.h"

namespace platform {

class Win32ProcessToken : public ProcessToken {
  public:
    bool elevated() override;
};

} // namespace platform
