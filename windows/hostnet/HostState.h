#pragma once
// Main-form state that device presence, the link check and the notices share. The main form
// owns the one instance.
#include <cstdint>
#include <string>

namespace hostnet {

enum HostRole { kHostRoleHost = 0, kHostRoleNotHost = 1, kHostRoleCheckFailed = 2 };

struct HostState {
    int hostRole = kHostRoleHost;
    uint32_t hostIdentity = 0; // the system volume's serial number
    bool routerGone = false;
    int deviceChangeCount = 0;
    bool resetInProgress = false;
    bool connectionTrouble = false; // TFormMesg3 shown
    bool supervisorDialogOpen = false;
    bool hostSessionStarted = false;
    std::string currentSsid; // the SSID this computer's Wi-Fi is joined to
};

// The host identity as the router's host_number: 8 upper-case hex digits.
std::string hostNumberText(uint32_t hostIdentity);

} // namespace hostnet
