#pragma once
// Enabling and disabling a device chosen by its driver's service name, and reloading a driver.
#include "hostnet/HostLog.h"
#include "platform/hostnet/DeviceControl.h"

#include <string>
#include <utility>

namespace hostnet {

class DriverControl {
  public:
    DriverControl(platform::DeviceControl& devices, LogFn log)
        : devices_(devices), log_(std::move(log)) {}

    // True when the device's state was changed and now is the wanted one; a device already in
    // that state is not touched (false). With logFailures, failures are logged as the driver
    // reload reports them.
    bool SetDeviceEnabled(const std::string& serviceName, bool enable, bool logFailures = false);
    // Disable, wait 500 ms, enable. True when the disable went through.
    bool ReloadDriver(const std::string& serviceName);

  private:
    bool changeDevice(const std::string& serviceName, bool enable);

    platform::DeviceControl& devices_;
    LogFn log_;
};

} // namespace hostnet
