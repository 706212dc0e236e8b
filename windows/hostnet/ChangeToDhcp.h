#pragma once
// Switches an adapter from a static address to automatic addressing and reloads its driver so
// the change takes effect.
#include "hostnet/DriverControl.h"
#include "hostnet/HostLog.h"
#include "platform/Registry.h"

#include <string>
#include <utility>

namespace hostnet {

class DhcpSwitch {
  public:
    DhcpSwitch(platform::Registry& registry, DriverControl& drivers, LogFn log)
        : registry_(registry), drivers_(drivers), log_(std::move(log)) {}

    // True when the adapter's TCP/IP settings were rewritten, whatever the reload gave.
    bool SwitchToDhcp(const std::string& keyId, const std::string& adapterName);

  private:
    platform::Registry& registry_;
    DriverControl& drivers_;
    LogFn log_;
};

} // namespace hostnet
