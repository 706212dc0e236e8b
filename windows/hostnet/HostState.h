#pragma once
// Main-form state that device presence, the link check and the notices share. The main form
// owns the one instance.
#include "shared/DeviceFlags.h"

#include <cstdint>
#include <string>

namespace hostnet {

enum HostRole { kHostRoleHost = 0, kHostRoleNotHost = 1, kHostRoleCheckFailed = 2 };

// The device flags (router gone, reset in progress, connection trouble, the change count) are
// shared with the notices, so both read one copy.
struct HostState : shared::DeviceFlags {
    int hostRole = kHostRoleHost;
    uint32_t hostIdentity = 0; // the system volume's serial number
    bool supervisorDialogOpen = false;
    bool hostSessionStarted = false;
    std::string currentSsid; // the SSID this computer's Wi-Fi is joined to
};

// The host identity as the router's host_number: 8 upper-case hex digits.
std::string hostNumberText(uint32_t hostIdentity);

} // namespace hostnet
