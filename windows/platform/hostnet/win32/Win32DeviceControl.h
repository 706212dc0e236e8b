/*
 * DeviceControl over SetupAPI; presentDevices returns null when enumeration fails.
 */
#pragma once
#include "platform/hostnet/DeviceControl.h"

namespace platform {

class Win32DeviceControl : public DeviceControl {
  public:
    std::unique_ptr<DeviceList> presentDevices() override;
};

} // namespace platform
