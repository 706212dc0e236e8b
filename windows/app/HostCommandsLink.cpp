/*
 * Implements hostnet::HostCommands over the app's command channel. Each get sends with
 * kDirectionGet and copies the answer out of the channel's snapshot only if the send succeeded.
 * Each set, and reboot, returns the send's result directly.
 */
#include "app/HostCommandsLink.h"

#include "app/Pathwise.h"

bool HostCommandsLink::hasSessionToken() {
    return !app_.channel->sessionToken().empty();
}

bool HostCommandsLink::getHost(std::string& hostNumber) {
    // On a failed send, hostNumber is left untouched.
    if (!app_.channel->sendCommand_Host(channel::kDirectionGet)) return false;
    hostNumber = app_.channel->snapshot().host_number;
    return true;
}

bool HostCommandsLink::setHost(const std::string& hostNumber) {
    return app_.channel->sendCommand_Host(channel::kDirectionSet, hostNumber);
}

bool HostCommandsLink::getGuestApproval(bool& popupOn) {
    if (!app_.channel->sendCommand_GuestApproval(channel::kDirectionGet)) return false;
    // Any non-zero popup_enabled counts as on.
    popupOn = app_.channel->snapshot().popup_enabled != 0;
    return true;
}

bool HostCommandsLink::setDmz(uint32_t address) {
    return app_.channel->sendCommand_Dmz(channel::kDirectionSet, address);
}

// The fields are copied in the order of hostnet::PrivateNetwork's aggregate initialisation: SSID,
// auth, encryption, key index, WEP key, WPA key.
hostnet::PrivateNetwork hostViewOf(const channel::PrivateNetwork& got) {
    return {got.wl_ssid, got.wl_auth, got.wl_encrypt, got.wl_keyIndex, got.wepKey, got.wpaKey};
}

bool HostCommandsLink::getPrivate(hostnet::PrivateNetwork& network) {
    if (!app_.channel->sendCommand_PrivateWLAP(channel::kDirectionGet)) return false;
    network = hostViewOf(app_.channel->snapshot().privateNetwork);
    return true;
}

bool HostCommandsLink::reboot() {
    return app_.channel->sendCommand_Reboot();
}
