/*
 * Starts the host session once this computer is host. It reads the guest-approval setting, then
 * tells the router our host number and our address as DMZ. It then fetches the private network and
 * hands its profile to the Wi-Fi side. dmzAddressFor packs a dotted address for setDmz.
 */
#include "hostnet/HostSession.h"

#include <cstdlib>

namespace hostnet {

namespace {
// Vista and 7 ask Native WiFi; older systems ask the driver.
bool hasNativeWifi(int osClass) {
    return osClass == 11 || osClass == 12;
}
} // namespace

uint32_t dmzAddressFor(const std::string& dotted) {
    uint32_t address = 0;
    size_t start = 0;
    for (int octet = 0; octet < 4; ++octet) {
        uint32_t value = 0;
        if (start <= dotted.size()) {
            size_t end = dotted.find('.', start);
            if (end == std::string::npos) end = dotted.size();
            value = uint32_t(std::strtoul(dotted.substr(start, end - start).c_str(), nullptr, 10)) &
                    0xFF;
            start = end + 1;
        }
        address |= value << (8 * octet);
    }
    return address;
}

void HostSession::start() {
    if (p_.state.hostRole != kHostRoleHost) return;
    // While the advanced settings are busy, the session is marked not started and nothing is sent.
    if (p_.seams.advancedBusy()) {
        p_.state.hostSessionStarted = false;
        return;
    }
    p_.state.hostSessionStarted = true;

    p_.log("SendWirelessProfile_Thread - sendCommand_GuestApproval");
    bool popupOn = false;
    p_.timerNotification.setEnabled(p_.commands.getGuestApproval(popupOn) && popupOn);

    p_.commands.setHost(hostNumberText(p_.state.hostIdentity));
    p_.commands.setDmz(dmzAddressFor(p_.adapters.current().ipAddress));

    PrivateNetwork network;
    if (p_.commands.getPrivate(network)) {
        p_.seams.copyPrivateToAdvanced(network);
        const HostProfile profile = hostProfileFor(network);
        // Over USB the profile is always added. Over Wi-Fi it is added only for a set SSID other
        // than "0" that differs from the one the adapter is on.
        if (p_.lists.routerOnUsb()) {
            p_.seams.addWirelessProfile(profile);
        } else {
            updateCurrentSsid();
            if (!network.ssid.empty() && network.ssid != "0" &&
                network.ssid != p_.state.currentSsid)
                p_.seams.addWirelessProfile(profile);
        }
        p_.seams.recordPrivateNetwork(profile);
        p_.seams.sendPendingProfileExport();
    }
}

void HostSession::updateCurrentSsid() {
    std::string ssid;
    const bool found =
        hasNativeWifi(p_.osClass)
            ? p_.seams.nativeWifiCurrentSsid(p_.lists.selected(), ssid)
            : p_.ndis.readSsid(p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterName), ssid);
    // A failed lookup keeps the previous SSID.
    if (found) p_.state.currentSsid = ssid;
}

} // namespace hostnet
