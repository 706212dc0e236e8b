/*
 * Settles the host role, storing it in the shared state and logging it. USB always means host and
 * no selected adapter means not host; over Wi-Fi, the router's host number decides.
 */
#include "hostnet/HostRoleDecision.h"

#include "kit/EventLoop.h"

namespace hostnet {

int HostRoleDecision::settle(int role) {
    state_.hostRole = role;
    log_(role == kHostRoleHost ? "Host" : "Not Host");
    return role;
}

int HostRoleDecision::decide() {
    if (lists_.routerOnUsb()) return settle(kHostRoleHost);
    if (lists_.selected() < 0) return settle(kHostRoleNotHost);

    kit::pumpWait(500, true);
    std::string routerHostNumber;
    if (!commands_.getHost(routerHostNumber)) return settle(kHostRoleCheckFailed);
    const std::string ours = hostNumberText(state_.hostIdentity);
    // A router reporting host "0" has none and is given ours; a failed set_host leaves this
    // computer not host.
    if (routerHostNumber == "0")
        return settle(commands_.setHost(ours) ? kHostRoleHost : kHostRoleNotHost);
    return settle(routerHostNumber == ours ? kHostRoleHost : kHostRoleNotHost);
}

} // namespace hostnet
