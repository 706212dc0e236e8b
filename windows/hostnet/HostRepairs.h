#pragma once
// Changes to the computer that need administrator rights: the device switch and the DHCP switch.
// They are made here when this process has the rights, and otherwise by an elevated instance of
// the utility started for the one change; a declined elevation prompt counts as a failure.
#include "hostnet/ChangeToDhcp.h"
#include "hostnet/DriverControl.h"
#include "hostnet/HostLog.h"
#include "hostnet/RepairRequest.h"
#include "platform/hostnet/Elevation.h"

#include <string>
#include <utility>
#include <vector>

namespace hostnet {

class HostRepairs {
  public:
    HostRepairs(DriverControl& drivers, DhcpSwitch& dhcp, platform::Elevation& elevation, LogFn log)
        : drivers_(drivers), dhcp_(dhcp), elevation_(elevation), log_(std::move(log)) {}

    // As DriverControl::SetDeviceEnabled.
    bool setDeviceEnabled(const std::string& serviceName, bool enable);
    // As DhcpSwitch::SwitchToDhcp.
    bool switchToDhcp(const std::string& keyId, const std::string& adapterName);

    // The elevated instance's side: carries out the repair its command line asks for, here, and
    // gives the exit code to end with.
    int carryOut(const std::vector<std::string>& arguments);

  private:
    bool carryOutHere(const RepairRequest& request);
    bool carryOutElevated(const RepairRequest& request);
    bool repair(const RepairRequest& request);

    DriverControl& drivers_;
    DhcpSwitch& dhcp_;
    platform::Elevation& elevation_;
    LogFn log_;
};

} // namespace hostnet
