/*
 * Serves the private network edit dialog from the host network lists, the Advanced window and the
 * message window, and carries a changed private network to the computer's own wireless profiles.
 */
#include "app/WirelessSettingEditLink.h"
#include "app/Pathwise.h"

#include "app/HostCommandsLink.h"
#include "hostnet/HostProfile.h"
#include "shell/MainFormSeams.h"

bool WirelessSettingEditLink::routerOnUsb() {
    return app_.hostNetwork->lists.routerOnUsb();
}

bool WirelessSettingEditLink::privateHidden() {
    return app_.forms->advanced.privateHidden();
}

void WirelessSettingEditLink::askToContinueDisconnecting() {
    app_.forms->mesg2.showMessage(ui::Msg::Mesg2_Error22, ui::kMessageQuestion, false);
}

// Expects app_.hostWifi to be set. The network becomes a host profile, which is added to the
// computer's wireless profiles and recorded before the Advanced window is told of the change.
void WirelessSettingEditLink::privateNetworkChanged(const channel::PrivateNetwork& network) {
    const hostnet::HostProfile profile = hostnet::hostProfileFor(hostViewOf(network));
    app_.hostWifi->profiles.AddWirelessProfile(profile.ssid, profile.key, profile.keyIndex,
                                               profile.cipherCode, profile.authCode);
    app_.hostWifi->record.record(profile);
    app_.forms->advanced.privateNetworkChanged(network);
}
