#include "app/WirelessSettingEditLink.h"
#include "app/Pathwise.h"

#include "app/HostCommandsLink.h"
#include "hostnet/HostProfile.h"
#include "shell/MainFormSeams.h"

bool WirelessSettingEditLink::routerOnUsb() {
    return app_.hostNetwork->lists.routerOnUsb();
}

bool WirelessSettingEditLink::privateHidden() {
    // The device state keeps the private network as last read or set.
    return app_.channel->snapshot().privateNetwork.wl_hidden == 1;
}

void WirelessSettingEditLink::askToContinueDisconnecting() {
    app_.forms->mesg2.showMessage(ui::Msg::Mesg2_Error22, ui::kMessageQuestion, false);
}

void WirelessSettingEditLink::privateNetworkChanged(const channel::PrivateNetwork& network) {
    const hostnet::HostProfile profile = hostnet::hostProfileFor(hostViewOf(network));
    app_.hostWifi->profiles.AddWirelessProfile(profile.ssid, profile.key, profile.keyIndex,
                                               profile.cipherCode, profile.authCode);
    app_.hostWifi->record.record(profile);
    // The private snapshot and the labels of the Wireless Setting page.
    logMissingFeature("advanced settings window");
}
