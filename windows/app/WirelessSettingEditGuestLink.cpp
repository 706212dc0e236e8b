#include "app/WirelessSettingEditGuestLink.h"
#include "app/Pathwise.h"

#include "shell/MainFormSeams.h"

// The device state keeps the guest network as last read or set.
bool WirelessSettingEditGuestLink::guestEnabled() {
    return app_.channel->snapshot().guestNetwork.wl_enabled != 0;
}

bool WirelessSettingEditGuestLink::guestHidden() {
    return app_.channel->snapshot().guestNetwork.wl_hidden == 1;
}

void WirelessSettingEditGuestLink::guestNetworkChanged(const channel::GuestNetwork&) {
    // The guest snapshot, the name labels and the guest texts of the window and the survey.
    logMissingFeature("advanced settings window");
}
