/*
 * Handles device-change messages; only a device-node change does real work. That work refreshes
 * the adapter table until the selected adapter has an address, marks the router gone when its USB
 * function is not selected, and arms timerGetAdapterInfo when that function appears.
 * RefreshAdapters reselects the adapter and updates the site survey window. pollAdapters disarms
 * the timer, decides the host role and starts the host session.
 */
#include "hostnet/DevicePresence.h"

#include "hostnet/ChooseAdapter.h"
#include "kit/EventLoop.h"

namespace hostnet {

namespace {
const uint32_t kSettleMs = 2000;
const int kExtraRefreshes = 3;
bool osNt6(int osClass) {
    return osClass >= 10 && osClass <= 12;
}
} // namespace

bool DevicePresence::routerHasNoAddressYet() const {
    const std::string server = p_.adapters.current().dhcpServer;
    return server.empty() || server == "0.0.0.0";
}

void DevicePresence::OnDeviceChange(uint32_t event, const DeviceBroadcast& broadcast) {
    // The reinstall waits for the router's CD: nothing it does may disturb that.
    if (p_.timerSearchCdrom.enabled()) return;
    // Arrival and removal of a network or device-node device with flags word 0 or 2 are only
    // logged; neither makes the table be read again.
    if (event == kDbtDeviceArrival || event == kDbtDeviceRemoveComplete) {
        const bool watched =
            broadcast.deviceType == kDbtDevtypNet || broadcast.deviceType == kDbtDevtypDevnode;
        const bool flagsMatch = broadcast.flagsWord == 0 || broadcast.flagsWord == 2;
        if (watched && flagsMatch)
            p_.log(std::string(event == kDbtDeviceArrival ? "DBT_DEVICEARRIVAL"
                                                          : "DBT_DEVICEREMOVECOMPLETE") +
                   ": iDeviceChangeMesg" + std::to_string(p_.state.deviceChangeCount));
        return;
    }
    if (event == kDbtDevNodesChanged) devNodesChanged();
}

void DevicePresence::devNodesChanged() {
    p_.log("DBT_DEVNODES_CHANGED: iDeviceChangeMesg" + std::to_string(p_.state.deviceChangeCount));
    const std::string previousDevice = p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterDevice);

    kit::pumpWait(kSettleMs, true);
    p_.log("GetAdapterInfo1");
    RefreshAdapters();
    // Up to three more refreshes, 2 s apart, each only while an adapter is selected and has no
    // DHCP server; once an address appears, the remaining rounds do nothing.
    for (int i = 0; i < kExtraRefreshes; ++i) {
        if (!routerHasNoAddressYet() || p_.lists.selected() < 0) continue;
        kit::pumpWait(kSettleMs, true);
        p_.log("GetAdapterInfo2");
        RefreshAdapters();
    }

    const std::string device = p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterDevice);
    // Any selection other than the router's USB function, including none, marks the router gone
    // and restarts the count. The count is still incremented at the end, so it reads 1 afterwards.
    if (!isRouterHardwareId(device)) {
        p_.state.routerGone = true;
        p_.state.deviceChangeCount = 0;
    }
    // Only a change from non-router to router arms the timer, so repeated messages while the
    // router stays present do not arm it again.
    if (!isRouterHardwareId(previousDevice) && isRouterHardwareId(device) &&
        !p_.timerGetAdapterInfo.enabled())
        p_.timerGetAdapterInfo.setEnabled(true);

    kit::pumpWait(kSettleMs, true);
    ++p_.state.deviceChangeCount;
}

void DevicePresence::RefreshAdapters() {
    // Taken before fill, which resets the selection, so that a USB arrival or loss can be told
    // from the new choice.
    const bool wasOnUsb =
        isRouterHardwareId(p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterDevice));

    p_.adapters.GetAdaptersInformation(osNt6(p_.osClass));
    p_.lists.fill(p_.adapters.table(), p_.log);
    p_.lists.select(-1);
    ChooseAdapter(p_.lists);
    const bool onUsb = p_.lists.routerOnUsb();

    if (wasOnUsb && !onUsb) {
        p_.seams.closeAdvancedWindow();
        if (p_.seams.siteSurveyExists() && !p_.seams.siteSurveyClosed()) {
            p_.log("FormSiteSurvey->Close1");
            p_.seams.hideAndCloseSiteSurvey();
        }
    }

    const std::string adapterName = p_.lists.selectedItem(AdapterColumn::ComboBoxAdapterName);
    p_.adapters.ReadCurrentAddresses(adapterName);

    if (p_.lists.selected() >= 0) {
        // The DHCP server is read once more after a wait. The site survey shows its initializing
        // message whatever that second read gives.
        if (routerHasNoAddressYet()) {
            kit::pumpWait(kSettleMs, true);
            p_.log("Try to get CurrentDHCPServer.");
            p_.log("Cannot get CurrentDHCPServer : " + p_.adapters.current().dhcpServer);
            p_.adapters.ReadCurrentAddresses(adapterName);
            if (p_.seams.siteSurveyExists()) p_.seams.showSiteSurveyInitializing(true);
        } else if (p_.seams.siteSurveyExists()) {
            p_.seams.showSiteSurveyInitializing(false);
        }
    }

    if (p_.seams.siteSurveyExists() && p_.seams.siteSurveyWindowCreated()) {
        // Only a fresh USB arrival opens the site survey through the tray, and never during a
        // reset; every other refresh shows the wireless view.
        if (!wasOnUsb && onUsb) {
            if (!p_.state.resetInProgress) p_.seams.trayIconClick();
            p_.seams.showSiteSurveyLink(true);
        } else {
            p_.seams.showSiteSurveyLink(false);
        }
    }
}

void DevicePresence::pollAdapters() {
    // Disabled first, so each arming of the timer leads to at most one poll. Without the router on
    // USB, nothing else happens.
    p_.timerGetAdapterInfo.setEnabled(false);
    if (!p_.lists.routerOnUsb()) return;
    p_.hostRole.decide();
    p_.seams.runVersionCheck();
    if (p_.state.hostRole == kHostRoleHost) p_.hostSession.start();
    p_.seams.trayIconClick();
}

} // namespace hostnet
