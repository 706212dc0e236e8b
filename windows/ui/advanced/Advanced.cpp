/*
 * Runs the advanced settings window, which hosts the guest, MAC clone, profile, WAN,
 * administration and mode pages next to its own wireless settings page. Showing it starts a page
 * worker that runs fullRefresh: each read goes through channel_, its result is copied out of the
 * channel snapshot, and kit::post hands that copy to the UI thread to display. privateKnown_,
 * guestKnown_ and wirelessKnown_ record which reads are current. They are cleared on each show and
 * close, so the wireless page reads again on demand. The radio button handlers send changes to the
 * router, and checkQuietly raises flags_.loading so that checks made by the code send nothing. The
 * tray menu and other windows share the window's state through fillGuest, radioOn, storeRadio and
 * the changed-network calls.
 */
#include "ui/advanced/Advanced.h"

#include "ui/advanced/PageWorker.h"

#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "ui/edits/PrivateSecurity.h"
#include "ui/notices/Mesg2.h"
#include "ui/survey/SurveyRows.h"

namespace ui {

namespace {
constexpr uint32_t kBeforeRefreshMs = 1000;
constexpr uint32_t kBeforeSendMs = 1000;
constexpr uint32_t kAfterRadioMs = 2000;
} // namespace

TFormAdvanced::TFormAdvanced(channel::Channel& channel, const MessageCatalogue& catalogue,
                             const AdvancedHosts& hosts)
    : kit::Form("TFormAdvanced"),
      guestAccessPage(TabSheetGuestApproval, channel, catalogue, hosts.guestAccess, flags_),
      guestManagementPage(TabSheetUserControl, channel, catalogue, hosts.guestManagement, flags_),
      macClonePage(TabSheetMacClone, channel, hosts.window, hosts.window),
      profilePage(TabSheetWirelessProfile, channel, catalogue, hosts.profiles, flags_),
      wanPage(TabSheetWAN, channel, catalogue, hosts.wan, flags_, hosts.pppoe),
      administrationPage(TabSheetAdministration, channel, catalogue, hosts.administration, flags_),
      modePage(TabSheetMode), channel_(channel), catalogue_(catalogue), host_(hosts.window) {
    declareClientSize(520, 316);
    setKeyPreview(true);
    setScreenCentre(true);
    // The wireless settings page is the starting page; FormClose returns to it as well.
    PageControlAdvanced.setActivePage(&TabSheetWirelessSetting);

    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    onMouseDown = [this] { FormMouseDown(); };
    TabSheetWirelessSetting.onShow = [this] { TabSheetWirelessSettingShow(); };
    btnEditPrivate.onClick = [this] { btnEditPrivateClick(); };
    btnEditGuest.onClick = [this] { btnEditGuestClick(); };
    btnGuestSetting.onClick = [this] { btnGuestSettingClick(); };
    // Both buttons of each pair share one handler, which reads the state of the On or Enable
    // button.
    RBRadioOn.onClick = [this] { RBRadioOnClick(); };
    RBRadioOff.onClick = [this] { RBRadioOnClick(); };
    RBHidePrivateSSIDEnable.onClick = [this] { RBHidePrivateSSIDEnableClick(); };
    RBHidePrivateSSIDDisable.onClick = [this] { RBHidePrivateSSIDEnableClick(); };
    RBHideGuestSSIDEnable.onClick = [this] { RBHideGuestSSIDEnableClick(); };
    RBHideGuestSSIDDisable.onClick = [this] { RBHideGuestSSIDEnableClick(); };
    RBGuestSSIDEnable.onClick = [this] { RBGuestSSIDEnableClick(); };
    RBGuestSSIDDisable.onClick = [this] { RBGuestSSIDEnableClick(); };
    wirePages();
}

void TFormAdvanced::wirePages() {}

// A missing guest network leaves the snapshot and hidden flag as they were and only blanks the
// shown name.
void TFormAdvanced::takeGuestNetwork(const std::optional<channel::GuestNetwork>& guest) {
    if (guest) {
        guestSnapshot_ = *guest;
        guestHidden_ = guest->wl_hidden == 1;
    }
    showGuestName(guest ? guest->wl_ssid : std::string());
}

void TFormAdvanced::showPage(kit::TabSheet& page) {
    // The window is shown before the page is activated, and then brought to the front.
    show();
    page.pageControl().setActivePage(&page);
    bringToFront();
}

// Opening ---------------------------------------------------------------------------------

void TFormAdvanced::FormShow() {
    host_.reapplyLanguageCharset();
    windowClosed_ = false;
    // The radio controls show only while the router is on USB.
    const bool usb = host_.routerOnUsb();
    for (kit::Control* radio : std::initializer_list<kit::Control*>{
             &LabRadioControl, &LabRadioControlMsg, &GroupBoxRadioControl})
        radio->setVisible(usb);
    administrationPage.windowShown(usb);
    // busy_ stops a second show from starting another worker until FormClose clears it.
    if (busy_) return;
    busy_ = true;
    firstOpen_ = true;
    // Shown again without a close in between: what the pages show waits for this read too.
    clearKnownFlags();
    host_.setNotificationTimer(false);
    host_.setSurveyStateTimer(false);
    // One second passes before the worker starts.
    kit::pumpWait(kBeforeRefreshMs, true);
    startPageWorker(channel_, flags_, [this] { fullRefresh(); });
}

void TFormAdvanced::lockWirelessControls(bool locked, bool includeGuestSetting) {
    for (kit::Control* control : std::initializer_list<kit::Control*>{
             &btnEditPrivate, &GroupBoxGuestSSID, &btnEditGuest, &GroupBoxRadioControl})
        control->setEnabled(!locked);
    // Locking can include btnGuestSetting, but unlocking never enables it again; setGuestChoice
    // controls it after a read.
    if (includeGuestSetting) btnGuestSetting.setEnabled(false);
    // Edit Guest becomes usable again only while the guest network is enabled.
    if (!locked) btnEditGuest.setEnabled(RBGuestSSIDEnable.checked());
    guestAccessPage.setEditGuestSsidEnabled(!locked);
}

// The worker: every read in order, each shown on the UI thread as it arrives.
void TFormAdvanced::fullRefresh() {
    // Set on the worker before anything is posted, so TabSheetWirelessSettingShow skips its own
    // read while this one runs.
    flags_.fullRefreshRunning = true;
    kit::post([this] {
        // Only the first refresh after a show locks the controls and shows the busy state; the
        // closing post undoes both under the same condition.
        if (firstOpen_) {
            kit::beginBusy();
            lockWirelessControls(true, true);
        }
        flags_.loading = true;
    });
    readPrivate();
    readGuest(true);
    readWirelessSwitch(true);
    // The guest network once more: its name may have been changed by the switch's read.
    const bool guestRead = channel_.sendCommand_GuestWLAP(channel::kDirectionGet);
    // The snapshot is copied right after its command, and the post captures that copy by value.
    const channel::GuestNetwork guest = channel_.snapshot().guestNetwork;
    kit::post([this, guestRead, guest] {
        if (guestRead) {
            guestSnapshot_ = guest;
            guestHidden_ = guest.wl_hidden == 1;
            showGuestName(guest.wl_ssid);
        } else {
            showGuestName("");
        }
    });
    guestAccessPage.refreshFromRouter();
    const bool cloneRead = channel_.sendCommand_MACClone(channel::kDirectionGet);
    const channel::MacClone clone = channel_.snapshot().macClone;
    kit::post([this, cloneRead, clone] {
        macClonePage.fill(cloneRead ? std::optional<channel::MacClone>(clone) : std::nullopt);
    });
    wanPage.refreshFromRouter();
    administrationPage.refreshVersion();
    // No command is sent for this: sw_bridge comes from the link state as the snapshot holds it
    // now.
    const uint32_t swBridge = channel_.snapshot().linkState.sw_bridge;
    kit::post([this, swBridge] {
        operationMode_ = swBridge;
        administrationPage.takeOperationMode(swBridge);
        flags_.loading = false;
        if (firstOpen_) {
            kit::endBusy();
            lockWirelessControls(false, false);
        }
        flags_.fullRefreshRunning = false;
        // A page picked while the refresh ran was not read: it reads what it needs now (unless
        // the window closed meanwhile).
        kit::TabSheet* page = PageControlAdvanced.activePage();
        if (!windowClosed_ && page && page->onShow) page->onShow();
        host_.resumeAfterRefresh();
    });
}

void TFormAdvanced::readPrivate() {
    const bool read = channel_.sendCommand_PrivateWLAP(channel::kDirectionGet);
    const channel::PrivateNetwork network = channel_.snapshot().privateNetwork;
    // A failed read empties the SSID and key labels and marks the private network unknown.
    kit::post([this, read, network] { read ? showPrivate(network) : clearPrivate(); });
}

void TFormAdvanced::readGuest(bool switches) {
    const bool read = channel_.sendCommand_GuestWLAP(channel::kDirectionGet);
    const channel::GuestNetwork guest = channel_.snapshot().guestNetwork;
    kit::post([this, read, guest, switches] {
        // A failed read shows no guest name and marks the guest network enabled.
        if (read) return showGuest(guest, switches);
        showGuestName("");
        setGuestChoice(true);
    });
}

void TFormAdvanced::readWirelessSwitch(bool markKnown) {
    const bool read = channel_.sendCommand_WLCEnabled(channel::kDirectionGet);
    // A failed read counts as on. The button then shows On, but wirelessKnown_ stays false, so the
    // wireless page reads again later.
    const bool on = !read || channel_.snapshot().wlc_enabled != 0;
    kit::post([this, read, on, markKnown] {
        setRadio(on);
        // Only fullRefresh passes markKnown; after refreshWirelessPage the wireless state stays
        // unknown.
        if (read && markKnown) wirelessKnown_ = true;
    });
}

void TFormAdvanced::TabSheetWirelessSettingShow() {
    if (flags_.fullRefreshRunning) return;
    // The wireless state counts only while its group is visible, so away from USB two known reads
    // are enough to skip the refresh.
    if (privateKnown_ && guestKnown_ && (wirelessKnown_ || !GroupBoxRadioControl.visible())) return;
    startPageWorker(channel_, flags_, [this] { refreshWirelessPage(); });
}

void TFormAdvanced::refreshWirelessPage() {
    // Unlike fullRefresh, this always locks the controls and shows the busy state.
    kit::post([this] {
        lockWirelessControls(true, true);
        flags_.loading = true;
        kit::beginBusy();
    });
    readPrivate();
    readGuest(true);
    readWirelessSwitch(false);
    kit::post([this] {
        flags_.loading = false;
        kit::endBusy();
        lockWirelessControls(false, false);
    });
}

// Showing what was read ---------------------------------------------------------------------

void TFormAdvanced::showPrivate(const channel::PrivateNetwork& network) {
    privateSnapshot_ = network;
    privateKnown_ = true;
    setPrivateHiddenBoxes(network.wl_hidden == 1);
    LabPrivateSSIDValue.setCaption(shownSsid(network.wl_ssid));
    LabPrivateSSIDValue.setHint(LabPrivateSSIDValue.caption());
    // The private network edit dialog gets each new reading as well.
    host_.showPrivateInEditDialog(network);
    // privateDisplay decides the text shown for the key; the label and its hint carry the same
    // text.
    const PrivateDisplay shown = privateDisplay(network);
    LabPasswordValue.setCaption(shown.key);
    LabPasswordValue.setHint(shown.key);
}

void TFormAdvanced::clearPrivate() {
    privateKnown_ = false;
    for (kit::Label* label : {&LabPrivateSSIDValue, &LabPasswordValue}) {
        label->setCaption("");
        label->setHint("");
    }
}

void TFormAdvanced::setPrivateHiddenBoxes(bool hidden) {
    privateHidden_ = hidden;
    // The flag is stored before the quiet check, so the click handler finds no change and returns.
    checkQuietly(hidden ? RBHidePrivateSSIDEnable : RBHidePrivateSSIDDisable);
}

void TFormAdvanced::showGuestName(const std::string& ssid) {
    LabGuestSSIDValue.setCaption(shownSsid(ssid));
    LabGuestSSIDValue.setHint(LabGuestSSIDValue.caption());
    // The guest access page keeps its own copy of the shown name and hint.
    guestAccessPage.setGuestNameCopy(LabGuestSSIDValue.caption(), LabGuestSSIDValue.hint());
}

void TFormAdvanced::showGuest(const channel::GuestNetwork& guest, bool switches) {
    guestSnapshot_ = guest;
    guestKnown_ = true;
    guestHidden_ = guest.wl_hidden == 1;
    checkQuietly(guestHidden_ ? RBHideGuestSSIDEnable : RBHideGuestSSIDDisable);
    showGuestName(guest.wl_ssid);
    if (switches) setGuestChoice(guest.wl_enabled != 0);
}

std::string TFormAdvanced::guestSharedText() const {
    std::string shared = text(Msg::LabGuestSSIDMsgEnable);
    // The first "%s" is replaced by the shown guest name; text without "%s" is returned unchanged.
    const size_t at = shared.find("%s");
    if (at != std::string::npos) shared.replace(at, 2, LabGuestSSIDValue.caption());
    return shared;
}

std::string TFormAdvanced::guestPageText(bool enabled) const {
    return enabled ? guestSharedText() + text(Msg::LabGuestSSIDMsgEnable2)
                   : text(Msg::LabGuestSSIDMsgDisable);
}

void TFormAdvanced::setGuestChoice(bool enabled) {
    checkQuietly(enabled ? RBGuestSSIDEnable : RBGuestSSIDDisable);
    btnEditGuest.setEnabled(enabled);
    btnGuestSetting.setEnabled(enabled);
    // RBGuestSSIDEnableClick compares against this flag to decide whether a click is a change.
    host_.setSurveyGuestFlag(enabled ? 1 : 0);
    LabGuestSSIDAdvancedMsg.setCaption(guestPageText(enabled));
    // The user control tab shows only while the guest network is enabled.
    TabSheetUserControl.setTabVisible(enabled);
}

void TFormAdvanced::setRadio(bool on) {
    wirelessOn_ = on;
    checkQuietly(on ? RBRadioOn : RBRadioOff);
}

void TFormAdvanced::checkQuietly(kit::RadioButton& button) {
    const bool loading = flags_.loading;
    // With loading raised, the onClick that setChecked may trigger returns before sending
    // anything. The earlier value is restored, so a check made during a refresh leaves loading
    // raised.
    flags_.loading = true;
    button.setChecked(true);
    flags_.loading = loading;
}

// Changes -----------------------------------------------------------------------------------

void TFormAdvanced::btnEditPrivateClick() {
    host_.editPrivateNetwork(LabPrivateSSIDValue.caption());
}

void TFormAdvanced::btnEditGuestClick() {
    host_.editGuestNetwork(LabGuestSSIDValue.hint());
}

void TFormAdvanced::btnGuestSettingClick() {
    host_.openGuestAccessSetting();
}

bool TFormAdvanced::ensurePrivateKnown() {
    // The router is read only when the private network is unknown; a failed read returns false and
    // leaves it unknown.
    if (privateKnown_) return true;
    if (!channel_.sendCommand_PrivateWLAP(channel::kDirectionGet)) return false;
    privateSnapshot_ = channel_.snapshot().privateNetwork;
    privateKnown_ = true;
    return true;
}

bool TFormAdvanced::ensureGuestKnown() {
    // A known guest network with an empty name is read again instead of being trusted.
    if (guestKnown_ && !guestSnapshot_.wl_ssid.empty()) return true;
    if (!channel_.sendCommand_GuestWLAP(channel::kDirectionGet)) return false;
    guestSnapshot_ = channel_.snapshot().guestNetwork;
    guestKnown_ = true;
    // An empty name would wipe the guest network's name on the router.
    return !guestSnapshot_.wl_ssid.empty();
}

void TFormAdvanced::RBHidePrivateSSIDEnableClick() {
    const bool hide = RBHidePrivateSSIDEnable.checked();
    // Quiet checks during loading, and clicks that match the stored state, send nothing.
    if (flags_.loading || hide == privateHidden_) return;
    kit::beginBusy();
    host_.log("RBHidePrivateSSIDEnableClick");
    host_.showApplyProgress();
    // A failed read reports the change as failed, with the progress notice the report handles.
    if (!ensurePrivateKnown()) {
        kit::endBusy();
        reportChange(host_, channel_, false);
        return;
    }
    kit::pumpWait(kBeforeSendMs, true);
    // If the router has left USB after the wait, nothing is sent and privateHidden_ keeps the old
    // value. restoreHiddenChoice can then put the boxes back, or sendHiddenChoiceConfirmed can
    // send the choice later.
    if (!host_.routerOnUsb()) {
        host_.closeProgress();
        kit::endBusy();
        host_.askToContinueDisconnecting();
        return;
    }
    privateHidden_ = hide;
    channel::PrivateNetwork network = privateSnapshot_;
    network.wl_hidden = hide ? 1 : 0;
    kit::pumpWait(kBeforeSendMs, true);
    const bool saved = channel_.sendCommand_PrivateWLAP(channel::kDirectionSet, network);
    // The snapshot takes the new hidden value only once the router has accepted it.
    if (saved) privateSnapshot_ = network;
    reportChange(host_, channel_, saved);
    kit::endBusy();
}

void TFormAdvanced::sendHiddenChoiceConfirmed() {
    const bool hide = RBHidePrivateSSIDEnable.checked();
    privateHidden_ = hide;
    privateSnapshot_.wl_hidden = hide ? 1 : 0;
    // The router drops the computer's link while it applies the change: no answer to wait for.
    channel_.sendCommand_PrivateWLAP(channel::kDirectionSet, privateSnapshot_);
    host_.closeProgress();
}

void TFormAdvanced::restoreHiddenChoice() {
    setPrivateHiddenBoxes(privateHidden_);
}

void TFormAdvanced::privateNetworkChanged(const channel::PrivateNetwork& network) {
    showPrivate(network);
}

void TFormAdvanced::RBHideGuestSSIDEnableClick() {
    const bool hide = RBHideGuestSSIDEnable.checked();
    if (flags_.loading || hide == guestHidden_) return;
    kit::beginBusy();
    host_.log("RBHideGuestSSIDEnableClick");
    host_.showApplyProgress();
    // The send happens only with a known, non-empty guest name; otherwise the change is reported
    // as failed.
    bool saved = ensureGuestKnown();
    if (saved) {
        kit::pumpWait(kBeforeSendMs, true);
        guestHidden_ = hide;
        guestSnapshot_.wl_hidden = hide ? 1 : 0;
        saved = channel_.sendCommand_GuestWLAP(channel::kDirectionSet, guestSnapshot_);
    }
    reportChange(host_, channel_, saved);
    kit::endBusy();
}

void TFormAdvanced::RBGuestSSIDEnableClick() {
    const bool enable = RBGuestSSIDEnable.checked();
    // The message and the user control tab follow the click even while loading, before the guard
    // returns.
    LabGuestSSIDAdvancedMsg.setCaption(guestPageText(enable));
    TabSheetUserControl.setTabVisible(enable);
    if (flags_.loading || (enable ? 1 : 0) == host_.surveyGuestFlag()) return;

    kit::beginBusy();
    host_.log("RBGuestSSIDEnableClick");
    host_.showApplyProgress();
    bool saved = ensureGuestKnown();
    if (saved) {
        host_.setSurveyGuestFlag(enable ? 1 : 0);
        guestSnapshot_.wl_enabled = enable ? 1 : 0;
        // The hidden flag is rewritten from guestHidden_, so the set also carries the window's
        // current hidden choice.
        guestSnapshot_.wl_hidden = guestHidden_ ? 1 : 0;
        saved = channel_.sendCommand_GuestWLAP(channel::kDirectionSet, guestSnapshot_);
    }
    if (saved) {
        showGuestName(guestSnapshot_.wl_ssid);
        setGuestChoice(guestSnapshot_.wl_enabled != 0);
    }
    reportChange(host_, channel_, saved);
    kit::endBusy();
    // The box is read again after the send and mirrored to the host whichever way the send ended.
    const bool enabled = RBGuestSSIDEnable.checked();
    btnEditGuest.setEnabled(enabled);
    host_.mirrorGuestChoice(enabled);
    TabSheetUserControl.setTabVisible(enabled);
}

void TFormAdvanced::guestNetworkChanged(const channel::GuestNetwork& network) {
    guestSnapshot_ = network;
    guestKnown_ = true;
    showGuestName(network.wl_ssid);
    const bool enabled = RBGuestSSIDEnable.checked();
    LabGuestSSIDAdvancedMsg.setCaption(guestPageText(enabled));
    host_.mirrorGuestChoice(enabled);
}

void TFormAdvanced::RBRadioOnClick() {
    const bool on = RBRadioOn.checked();
    // Loading and unchanged states send nothing; wirelessOn_ takes the new value before the send.
    if (flags_.loading || on == wirelessOn_) return;
    kit::beginBusy();
    host_.log("RBRadioOnClick");
    host_.showApplyProgress();
    wirelessOn_ = on;
    kit::pumpWait(kBeforeSendMs, true);
    // After a failed send, wirelessOn_ keeps the new value while the failure is reported.
    if (!channel_.sendCommand_WLCEnabled(channel::kDirectionSet, on)) {
        reportChange(host_, channel_, false);
        kit::endBusy();
        return;
    }
    host_.surveyHideInitializing();
    // There is a two-second wait after the switch before the link or the mode is shown.
    kit::pumpWait(kAfterRadioMs, true);
    if (on)
        host_.surveyWirelessOn();
    else
        afterWirelessOff();
    host_.closeProgress();
    host_.showMessage(Msg::Mesg2_Success1, kMessageInformation);
    kit::endBusy();
}

// With the signal off the router can only reach the Internet by cable, if at all.
void TFormAdvanced::afterWirelessOff() {
    // If the link state cannot be read, nothing more is shown.
    if (!channel_.sendCommand_WLCState()) return;
    const channel::LinkState link = channel_.snapshot().linkState;
    // With wan_state 1, or both wan_state and wwan_state 0, the survey window shows the link. Any
    // other pair, such as wan_state 0 with wwan_state 1, lights the mode page as a wireless
    // adapter on USB or as a hotspot otherwise.
    if (link.wan_state == 1 || (link.wan_state == 0 && link.wwan_state == 0))
        host_.surveyShowLink(link);
    else
        modePage.light(host_.routerOnUsb() ? RouterUse::WirelessAdapter : RouterUse::Hotspot);
}

// What the rest of the utility shares -------------------------------------------------------

void TFormAdvanced::fillGuest(const std::optional<channel::GuestNetwork>& guest) {
    // An empty argument shows the same result as a failed readGuest: no name, guest marked
    // enabled.
    if (guest) return showGuest(*guest, true);
    showGuestName("");
    setGuestChoice(true);
}

void TFormAdvanced::saveGuestRecord(const channel::GuestNetwork& guest) {
    // Only the snapshot changes; the known flag and the labels stay as they are.
    guestSnapshot_ = guest;
}

void TFormAdvanced::copyGuestChoice(bool enabled, const std::string& message) {
    // Works like setGuestChoice with a given message, but leaves the survey's guest flag
    // untouched.
    checkQuietly(enabled ? RBGuestSSIDEnable : RBGuestSSIDDisable);
    btnEditGuest.setEnabled(enabled);
    btnGuestSetting.setEnabled(enabled);
    LabGuestSSIDAdvancedMsg.setCaption(message);
    TabSheetUserControl.setTabVisible(enabled);
}

std::optional<bool> TFormAdvanced::radioOn() const {
    // Returns empty when neither button is checked, which TrayMenu::fillWireless takes as a reason
    // to ask the router.
    if (RBRadioOn.checked()) return true;
    if (RBRadioOff.checked()) return false;
    return std::nullopt;
}

void TFormAdvanced::storeRadio(bool on) {
    setRadio(on);
}

void TFormAdvanced::matchUplink(Uplink uplink, bool usb) {
    const bool bridge = administrationPage.ethernetAdapterMode();
    // The operation mode controls show only for an Ethernet uplink with the router on USB.
    const bool modeControls = uplink == Uplink::Ethernet && usb;
    for (kit::Control* control : std::initializer_list<kit::Control*>{
             &administrationPage.LabOperationMode, &administrationPage.GroupBoxMode,
             &administrationPage.LabOperationModeMsg})
        control->setVisible(modeControls);
    switch (uplink) {
    case Uplink::Ethernet:
        modePage.light(usb ? RouterUse::EthernetAdapter : RouterUse::Router);
        // With an Ethernet uplink, ethernetAdapterMode hides the WAN tab, and hides MAC Clone only
        // while on USB; the profile tab is always hidden.
        TabSheetWAN.setTabVisible(!bridge);
        TabSheetMacClone.setTabVisible(!usb || !bridge);
        TabSheetWirelessProfile.setTabVisible(false);
        break;
    case Uplink::None:
    case Uplink::Wireless:
        modePage.light(usb ? RouterUse::WirelessAdapter : RouterUse::Hotspot);
        TabSheetWAN.setTabVisible(false);
        TabSheetMacClone.setTabVisible(true);
        TabSheetWirelessProfile.setTabVisible(true);
        break;
    }
}

uint32_t TFormAdvanced::operationModeCopy(uint32_t lastSwBridge) {
    // The caller's value is adopted only while no refresh has set the mode. A first call with 1
    // returns 1, and a later call with 0 still returns 1 until fullRefresh posts a new value.
    if (!operationMode_) operationMode_ = lastSwBridge;
    return *operationMode_;
}

// Closing, keys and the mouse ----------------------------------------------------------------

void TFormAdvanced::clearKnownFlags() {
    privateKnown_ = false;
    guestKnown_ = false;
    wirelessKnown_ = false;
    // The refresh flag is dropped too, and each page is told that its own reads no longer hold.
    flags_.fullRefreshRunning = false;
    guestAccessPage.windowClosed();
    guestManagementPage.windowClosed();
    macClonePage.windowClosed();
    profilePage.windowClosed();
    wanPage.windowClosed();
    administrationPage.windowClosed();
}

void TFormAdvanced::FormClose(kit::CloseAction&) {
    ++flags_.closings;
    PageControlAdvanced.setActivePage(&TabSheetWirelessSetting);
    clearKnownFlags();
    // Clearing busy_ lets the next FormShow start a new worker.
    busy_ = false;
    // A refresh that finishes after the close then skips the active page's onShow.
    windowClosed_ = true;
}

void TFormAdvanced::FormKeyDown(int& key) {
    constexpr int kKeyA = 'A';
    constexpr int kKeyT = 'T';
    const kit::ShiftState shift = keyShift();
    if (key == kit::kKeyEscape) {
        // The key is zeroed before closing so it goes no further.
        key = 0;
        close();
    } else if (key == kKeyA && shift == kit::kShiftCtrl && TabSheetUserControl.active()) {
        guestManagementPage.selectAllRows();
    } else if (key == kKeyT && shift == (kit::kShiftCtrl | kit::kShiftShift) &&
               TabSheetAdministration.active()) {
        administrationPage.revealCheckTest();
    }
}

void TFormAdvanced::FormMouseDown() {
    // A click anywhere on the window closes the tray menu.
    host_.closeTrayMenu();
}

} // namespace ui
