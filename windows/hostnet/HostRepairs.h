#pragma once
// Work that needs administrator rights: the device switch, the DHCP switch, and reading the
// computer's saved Wi-Fi profiles with their keys. The switches are made here when this process
// has the rights; otherwise, and always for the reading, an elevated instance of the utility is
// started for the one task. A declined elevation prompt counts as a failure.
#include "hostnet/ChangeToDhcp.h"
#include "hostnet/DriverControl.h"
#include "hostnet/HostLog.h"
#include "hostnet/RepairRequest.h"
#include "platform/hostnet/Elevation.h"

#include <functional>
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
    // An elevated instance reads the profiles into the hand-over file (platform/HandOverFile.h).
    bool readProfilesAsAdministrator(const std::string& handOverFile);

    // The elevated instance's reading of the profiles into the hand-over file; set by the repair
    // instance, which has the Wi-Fi services. Without it the reading is refused.
    std::function<bool(const std::string& handOverFile)> readProfilesHere;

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
