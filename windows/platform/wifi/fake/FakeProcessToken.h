#pragma once
#include "platform/wifi/ProcessToken.h"

namespace platform {

class FakeProcessToken : public ProcessToken {
  public:
    bool elevated() override { return isElevated; }
    bool isElevated = false;
};

} // namespace platform
