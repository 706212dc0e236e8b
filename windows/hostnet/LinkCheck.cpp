/*
 * Decides whether the router can be used now. Without a selected adapter it turns the adapter poll
 * on and fails at once; otherwise it rereads the selected adapter's addresses, asks for a
 * supervisor login when no session token exists, and lets the host role decide. Only an
 * interactive check reacts to a failure, and which reaction it gets depends on whether the adapter
 * uses DHCP.
 */
#include "hostnet/LinkCheck.h"

namespace hostnet {

bool LinkCheck::check(bool interactive) {
    if (p_.lists.selected() < 0) {
        if (!p_.timerGetAdapterInfo.enabled()) p_.timerGetAdapterInfo.setEnabled(true);
        if (interactive) p_.seams.showConnectWait();
        return false;
    }

    p_.log("Try to get CurrentDHCPServer.");
    p_.log("Cannot get CurrentDHCPServer : " + p_.adapters.current().dhcpServer);
    p_.adapters.ReadCurrentAddresses(p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterName));

    // The login dialog is not raised during connection trouble, nor stacked on one that is already
    // open.
    if (!p_.commands.hasSessionToken() && !p_.state.connectionTrouble &&
        !p_.state.supervisorDialogOpen) {
        p_.log("FormAdministration->Show1");
        p_.seams.showSupervisorDialog();
    }

    // Once this computer is the host, the pathwise connect timer that an earlier interactive
    // failure started is no longer needed.
    if (p_.hostRole.decide() == kHostRoleHost) {
        p_.timerConnectPathwise.setEnabled(false);
        return true;
    }
    if (!interactive) return false;
    // With a static address no join is attempted and the pathwise timer stays as it was; only the
    // warning is shown.
    if (!p_.adapters.current().dhcpEnabled) {
        p_.seams.showStaticAddressWarning();
        return false;
    }
    p_.seams.joinPrivateNetwork();
    p_.timerConnectPathwise.setEnabled(true);
    p_.seams.showConnectWait();
    return false;
}

} // namespace hostnet
