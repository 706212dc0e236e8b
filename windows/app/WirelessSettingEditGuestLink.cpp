/*
 * Answers the guest network dialog from the Advanced window's guest radio button and hidden state,
 * and passes the changes it reports back to that window.
 */
#include "app/WirelessSettingEditGuestLink.h"
#include "app/Pathwise.h"

bool WirelessSettingEditGuestLink::guestEnabled() {
    return app_.forms->advanced.RBGuestSSIDEnable.checked();
}

bool WirelessSettingEditGuestLink::guestHidden() {
    return app_.forms->advanced.guestHidden();
}

void WirelessSettingEditGuestLink::guestNetworkChanged(const channel::GuestNetwork& network) {
    app_.forms->advanced.guestNetworkChanged(network);
}
