/*
 * Drives the site survey window. Opening it from the tray click or FormShow starts
 * SiteSurvey_Thread on a worker. That thread reads the guest pop-up setting and the link state,
 * shows the uplink kind and, for a wireless uplink, starts the survey polling. Results come back
 * through the channel's reply observer and are posted to the UI thread, which fills the list.
 * Worker steps change controls only through kit::post, while closings_ and the cancel scope let a
 * close stop a running survey. Timers drive the waiting dots, the computer's Wi-Fi check, a rescan
 * after a refused survey and the link poll.
 */
#include "ui/survey/SiteSurvey.h"

#include "channel/Catalogue.h"
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "ui/notices/Mesg2.h"
#include "ui/notices/TaskbarCorner.h"

namespace ui {

namespace {
// Up to six looks at the host's address, one second apart, so at most five seconds of waiting.
constexpr int kAddressChecks = 6;
constexpr uint32_t kAddressWaitMs = 1000;
// FormShow sets every column from this one onward back to zero width on each showing.
constexpr int kFirstHiddenColumn = ColumnCH;

bool usableAddress(const std::string& address) {
    return !address.empty() && address != "0.0.0.0" && address.compare(0, 7, "169.254") != 0;
}

// One dot more than count: 0 gives one dot, 2 gives three. advanceWaitingDots cycles count through
// 0 to 2.
std::string dots(int count) {
    return std::string(static_cast<size_t>(count) + 1, '.');
}
} // namespace

// Wires each control event to a member or a host call. The listed controls start hidden, and the
// survey steps show them as needed.
TFormSiteSurvey::TFormSiteSurvey(channel::Channel& channel, const MessageCatalogue& catalogue,
                                 SiteSurveyHost& host)
    : kit::Form("TFormSiteSurvey"), channel_(channel), catalogue_(catalogue), host_(host),
      polling_(channel, *this) {
    declareClientSize(260, 277);
    setKeyPreview(true);
    LabPathwiseCaption.setBold(true);
    spPngImageComputer.setImageIndex(0);
    spPngImageRouter.setImageIndex(0);
    spPngImageConnectPathwise.setImageIndex(0);
    spPngImageConnectPathwise1.setImageIndex(1);
    spPngImageConnectInternet.setImageIndex(0);
    spPngImageEarth.setImageIndex(0);
    spPngImageGrayEarth.setImageIndex(1);
    spPngImageConnectPathwise1.hide();
    spPngImageGrayEarth.hide();
    ImageEth_USB.setImageIndex(0);
    ImageEth_Wireless.setImageIndex(0);
    for (kit::Control* hidden : std::initializer_list<kit::Control*>{
             &LabSiteSurveyMsg1, &LabSiteSurveyMsg2, &LabSearchingMsg, &LabSiteSurveyMsg4,
             &ImageEth_Wireless, &ImageEth_USB, &LabOperationModeMsgSurvey, &btnWLCState,
             &GroupBoxPopup, &LabGuestSSIDValue, &btnWirelessSetting, &btnWirelessProfile})
        hidden->hide();

    // The key table names the headers the user sees; the hidden columns keep their names.
    static const char* const kColumns[kSurveyColumnCount] = {"",
                                                             "",
                                                             "",
                                                             "ColumnCH",
                                                             "ColumnAuth",
                                                             "ColumnEncrypt",
                                                             "ColumnBSSID",
                                                             "ColumnMode",
                                                             "ColumnStatus",
                                                             "ColumnBSSID1",
                                                             "ColumnpAuth",
                                                             "ColumnpEncrypt",
                                                             "ColumnKey",
                                                             "ColumnDefaultKey"};
    // The status column is wider than the network column gives up: "Connected" is longer in
    // most languages (Russian, Hungarian, Finnish) and network names rarely fill 210 pixels.
    static const int kWidths[3] = {180, 98, 28};
    // Only the first three columns get a width; the rest are added at width 0.
    for (int column = 0; column < kSurveyColumnCount; ++column)
        WirelessListView.addColumn(kColumns[column], column < 3 ? kWidths[column] : 0);
    WirelessListView.onInfoTip = [this](int index) {
        return surveyInfoTip(WirelessListView.item(index), surveyTexts());
    };
    WirelessListView.onSelectItem = [this](int, bool) { captionForSelection(); };
    WirelessListView.onDblClick = [this] { btnConnectClick(); };

    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    onMouseDown = [this] { FormMouseDown(); };
    waitingDotsTimer.onTimer = [this] { advanceWaitingDots(); };
    hostWifiCheckTimer.onTimer = [this] { checkHostWifi(); };
    rescanTimer.onTimer = [this] { rescanNetworks(); };
    linkStatePollTimer.onTimer = [this] { pollLinkState(); };
    btnSiteSurvey.onClick = [this] { btnSiteSurveyClick(); };
    btnWLCState.onClick = [this] { btnWLCStateClick(); };
    btnConnect.onClick = [this] { btnConnectClick(); };
    RBGuestSSIDEnable.onClick = [this] { RBGuestSSIDClick(); };
    RBGuestSSIDDisable.onClick = [this] { RBGuestSSIDClick(); };
    btnAdvancedSettings.onClick = [this] { host_.runTrayCommand(TrayCommand::AdvancedSettings); };
    btnWirelessSetting.onClick = [this] { host_.runTrayCommand(TrayCommand::WirelessSetting); };
    btnGuestSetting.onClick = [this] { host_.runTrayCommand(TrayCommand::GuestAccessSetting); };
    // The profile page opens only after the host's link check passes.
    btnWirelessProfile.onClick = [this] {
        if (host_.linkCheck()) host_.openAdvancedPage(AdvancedPage::WirelessProfile);
    };
    LabPathwiseCaption.onClick = [this] {
        host_.runTrayCommand(TrayCommand::AdvancedSettings);
        host_.openAdvancedPage(AdvancedPage::Mode);
    };
    for (kit::Control* label : std::initializer_list<kit::Control*>{
             &LabOperationModeMsgSurvey, &LabSearchingMsg, &LabInitializingMsg})
        label->onClick = [this] {
            host_.runTrayCommand(TrayCommand::AdvancedSettings);
            host_.openAdvancedPage(AdvancedPage::Administration);
        };
    // The link picture acts only while it shows the broken link (image 1, set by showLink).
    spPngImageConnectPathwise.onClick = [this] {
        if (spPngImageConnectPathwise.imageIndex() == 1)
            host_.runTrayCommand(TrayCommand::ConnectPathwise);
    };
    spPngImageConnectPathwise1.onClick = [this] {
        host_.runTrayCommand(TrayCommand::ConnectPathwise);
    };
    spPngImageGrayEarth.onClick = [this] { host_.runTrayCommand(TrayCommand::ConnectPathwise); };
    spPngImageEarth.onClick = [this] { host_.openMakerSite(); };
    spPngImageEarth.setHandCursor(true);
    LabPathwiseCaption.setHandCursor(true);
    spPngImageConnectPathwise1.setHandCursor(true);
    spPngImageGrayEarth.setHandCursor(true);

    // Only survey results are handled. Rows are built where the reply arrives, and both the rows
    // and a copy of the table are moved into the posted task, so fillList on the UI thread works
    // on its own data.
    replies_ = channel_.addReplyObserver([this](int status, channel::DeviceState& state) {
        if (status != channel::WAIT_SITESURVEY_RESULT) return true;
        std::vector<kit::ListItem> rows =
            surveyRows(state.siteSurvey, state.linkState, surveyTexts());
        channel::SiteSurveyTable table = state.siteSurvey;
        kit::post([this, rows = std::move(rows), table = std::move(table)]() mutable {
            fillList(std::move(rows), table);
        });
        return true;
    });
}

// A survey still running holds the window: it ends, and what it handed over runs, first.
TFormSiteSurvey::~TFormSiteSurvey() {
    // Ending the observer first stops fresh posts. From a thread other than the UI thread, only
    // that and the cursor restore happen.
    replies_.end();
    if (kit::isUiThread()) {
        kit::waitForWorkers();
        kit::processMessages();
    }
    restoreCursor();
}

// Translated texts for the row builder and the info tips, read from the catalogue on each call.
SurveyTexts TFormSiteSurvey::surveyTexts() const {
    return {text(Msg::SiteSurveyUnsecured), text(Msg::LabSiteSurveyMsg2WANConnect),
            text(Msg::SiteSurveySecurityType), text(Msg::SiteSurveyChannel)};
}

// busy_ pairs showBusy with restoreCursor: repeated calls begin and end the busy cursor only once
// each. This keeps kit::beginBusy and kit::endBusy balanced despite the extra restoreCursor calls
// on several paths.
void TFormSiteSurvey::showBusy() {
    if (busy_) return;
    busy_ = true;
    kit::beginBusy();
}

void TFormSiteSurvey::restoreCursor() {
    if (!busy_) return;
    busy_ = false;
    kit::endBusy();
}

void TFormSiteSurvey::setUplinkPicture(int index, const std::string& hint) {
    spPngImageConnectInternet.setImageIndex(index);
    spPngImageConnectInternet.setHint(hint);
}

// The tray click: the connection-trouble notice goes, the link is checked (the connect wait
// takes over when the router cannot be reached), then the window opens at the taskbar corner.
void TFormSiteSurvey::trayClick() {
    host_.closeConnectionTrouble();
    // Set before the link check, which may hand control to the connect wait.
    host_.setPendingAction(PendingAction::SiteSurvey);
    if (!host_.linkCheck()) return;
    const kit::Size size = measure();
    platform::TaskbarPosition taskbar;
    const bool known = host_.taskbarPosition(taskbar);
    const ScreenOrigin origin = known ? besideTaskbar(taskbar, size.width, size.height)
                                      : atWorkAreaCorner(host_.workArea(), size.width, size.height);
    setPosition(origin.left, origin.top);
    show();
    host_.log("Show FormSiteSurvey");
    // When the taskbar is not known, the logged rectangle values are 0.
    host_.log("abd.rc.top: " + std::to_string(known ? taskbar.rect.top : 0));
    host_.log("abd.rc.right: " + std::to_string(known ? taskbar.rect.right : 0));
    host_.log("FormSiteSurvey->Height: " + std::to_string(size.height));
    host_.log("FormSiteSurvey->Width: " + std::to_string(size.width));
    host_.log("Top: " + std::to_string(origin.top));
    host_.log("Left: " + std::to_string(origin.left));
    bringToFront();
}

// Each showing resets the close and scan flags and zeroes the hidden column widths again. The
// survey is held back while the host's advanced window is open; resumeAfterAdvancedRefresh starts
// it later.
void TFormSiteSurvey::FormShow() {
    host_.reapplyLanguageCharset();
    waitingDotsTimer.setEnabled(true);
    closed_ = false;
    scanRunning_ = false;
    for (int column = kFirstHiddenColumn; column < kSurveyColumnCount; ++column)
        WirelessListView.setColumnWidth(column, 0);
    btnConnect.setCaption(text(Msg::SiteSurveybtnConnect));
    showLinkKind(host_.routerOnUsb());
    skipSurvey_ = host_.advancedWindowOpen();
    if (!skipSurvey_) startSurvey();
}

// up shows the normal link picture with the uplink picture and the earth. Down swaps in the
// broken-link picture and the grey earth, both of which reconnect on click, and takes the hint
// from the alternate picture.
void TFormSiteSurvey::showLink(bool up) {
    spPngImageConnectPathwise.setImageIndex(up ? 0 : 1);
    spPngImageConnectPathwise.setHandCursor(!up);
    spPngImageConnectPathwise.setHint(up ? std::string() : spPngImageConnectPathwise1.hint());
    spPngImageConnectInternet.setVisible(up);
    spPngImageEarth.setVisible(up);
    spPngImageConnectPathwise1.setVisible(!up);
    spPngImageGrayEarth.setVisible(!up);
}

// With the router on USB the computer's Wi-Fi does not matter, so its check stops and the link
// shows as up. Otherwise hostWifiCheckTimer keeps comparing the SSIDs.
void TFormSiteSurvey::showLinkKind(bool usb) {
    if (usb) {
        LabConnectPathwise.setCaption(text(Msg::LabConnectPathwiseUsb));
        hostWifiCheckTimer.setEnabled(false);
        showLink(true);
    } else {
        LabConnectPathwise.setCaption(text(Msg::LabConnectPathwiseWireless));
        hostWifiCheckTimer.setEnabled(true);
    }
}

// The router is still starting: its networks and uplink are not known yet.
void TFormSiteSurvey::showInitializing(bool initializing) {
    LabInitializingMsg.setVisible(initializing);
    if (!initializing) return;
    WirelessListView.clear();
    ImageEth_USB.hide();
    ImageEth_Wireless.hide();
    LabOperationModeMsgSurvey.hide();
}

// Raising closings_ makes a running survey's cancel scope see the close. The tray balloon appears
// unless the host's minimise setting reads "1"; a failed read shows it as well.
void TFormSiteSurvey::FormClose(kit::CloseAction&) {
    waitingDotsTimer.setEnabled(false);
    // The connecting notice follows the join through this window's poll: it closes with it.
    linkStatePollTimer.setEnabled(false);
    host_.closeConnecting();
    hostWifiCheckTimer.setEnabled(false);
    closed_ = true;
    ++closings_;
    std::string minimise;
    if (!host_.readMinimise(minimise) || minimise != "1")
        host_.showBalloon(text(Msg::BalloonCaption), text(Msg::BalloonContent));
}

void TFormSiteSurvey::FormKeyDown(int& key) {
    // Esc is set to 0 so the key goes no further, and then the window closes.
    if (key != kit::kKeyEscape) return;
    key = 0;
    close();
}

void TFormSiteSurvey::FormMouseDown() {
    host_.closeTrayMenu();
}

// The enabled-state guard keeps a second click, or the rescan timer, from starting a survey while
// one is being started. A failed link check re-enables the button here; otherwise each ending of
// the survey does.
void TFormSiteSurvey::btnSiteSurveyClick() {
    if (!btnSiteSurvey.enabled()) return;
    btnSiteSurvey.setEnabled(false);
    showBusy();
    host_.setPendingAction(PendingAction::SiteSurvey);
    if (host_.linkCheck()) {
        startSurvey();
        return;
    }
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

// A one-shot timer: it turns itself off before retrying, and only surveyRefused arms it again.
void TFormSiteSurvey::rescanNetworks() {
    host_.log("TimerRescan");
    rescanTimer.setEnabled(false);
    btnSiteSurveyClick();
}

// Both labels share the dot count, so each text is followed by one, two, then three dots and back
// to one.
void TFormSiteSurvey::advanceWaitingDots() {
    LabInitializingMsg.setCaption(text(Msg::LabInitializingMsg) + dots(dots_));
    LabSearchingMsg.setCaption(text(Msg::LabSearchingMsg) + dots(dots_));
    dots_ = (dots_ + 1) % 3;
}

// The computer's Wi-Fi still on the router's private network: the link picture says so.
void TFormSiteSurvey::checkHostWifi() {
    hostSsid_ = host_.hostWifiSsid();
    const std::string privateName = host_.privateSsid();
    // An unknown SSID on either side leaves the picture as it was.
    if (privateName.empty() || hostSsid_.empty()) return;
    showLink(privateName == hostSsid_);
}

void TFormSiteSurvey::startSurvey() {
    // Taken now, on the UI thread: a close before the worker runs counts too.
    const unsigned opening = closings_;
    // The cancel scope lasts for the whole thread body. Channel calls inside it report cancelled
    // once closings_ has moved on from opening.
    kit::startThread([this, opening] {
        channel::CancelScope cancel(channel_, [this, opening] { return closings_ != opening; });
        SiteSurvey_Thread();
    });
}

// Returns as soon as one check sees a usable address; after the sixth check it goes on regardless.
void TFormSiteSurvey::waitForHostAddress() {
    for (int check = 1; check <= kAddressChecks; ++check) {
        if (usableAddress(host_.hostAddress())) return;
        if (check < kAddressChecks) kit::pumpWait(kAddressWaitMs, true);
    }
}

// The worker: everything it changes in a window goes through kit::post.
void TFormSiteSurvey::SiteSurvey_Thread() {
    // exchange tests and sets the flag in one step. A survey started while another runs only
    // re-enables the button and restores the cursor.
    if (scanRunning_.exchange(true)) {
        kit::post([this] {
            btnSiteSurvey.setEnabled(true);
            restoreCursor();
        });
        return;
    }
    // Timers may be switched from any thread: stopped before the first exchange, so that its
    // pause and resume do not start them again.
    host_.setNotificationTimer(false);
    linkStatePollTimer.setEnabled(false);
    kit::post([this] { showBusy(); });
    waitForHostAddress();

    host_.log("SiteSurvey_Thread - sendCommand_GuestApproval");
    const bool approval = channel_.sendCommand_GuestApproval(channel::kDirectionGet);
    // Each channel step is followed by a cancel check, so after a close the rest of the survey
    // becomes surveyCancelled.
    if (channel_.cancelled()) return kit::post([this] { surveyCancelled(); });
    // A failed read counts as pop-ups off.
    const bool popupOn = approval && channel_.snapshot().popup_enabled != 0;
    kit::post([this, popupOn] {
        (popupOn ? RBPopupOn : RBPopupOff).setChecked(true);
        WirelessListView.clear();
    });

    if (!channel_.sendCommand_WLCState()) {
        kit::post([this, cancelled = channel_.cancelled()] {
            cancelled ? surveyCancelled() : surveyFailedState();
        });
        return;
    }
    // The link state is copied out of the snapshot before posting. Example: no Ethernet cable with
    // wwan_state and wan_state both 0 gives Uplink::None; if either is nonzero, it gives Wireless.
    const channel::LinkState link = channel_.snapshot().linkState;
    const Uplink uplink = link.onEthernetCable()                        ? Uplink::Ethernet
                          : link.wwan_state == 0 && link.wan_state == 0 ? Uplink::None
                                                                        : Uplink::Wireless;
    // The UI task runs btnWLCStateClick for a wireless uplink; the other uplinks end the survey
    // here through finishSurvey.
    kit::post([this, uplink, link] {
        link_ = link;
        LabInitializingMsg.hide();
        presentUplink(uplink, link);
        if (uplink == Uplink::Wireless) {
            btnWLCStateClick();
            btnConnect.setCaption(text(Msg::SiteSurveybtnConnect));
        } else {
            finishSurvey();
        }
    });
    if (uplink != Uplink::Wireless) return;

    host_.log("SiteSurvey_Thread - sendCommand_SiteSurvey");
    // polling_.start sends the survey request, and the results arrive later through the reply
    // observer. A refusal that is not a cancellation arms the rescan timer through surveyRefused.
    const bool accepted = polling_.start();
    if (!accepted && channel_.cancelled()) return kit::post([this] { surveyCancelled(); });
    kit::post([this, accepted] { accepted ? surveyAccepted() : surveyRefused(); });
}

// The window closed while the survey ran: it ends without a word, and the next opening scans
// again. The link timer stays off with the window.
void TFormSiteSurvey::surveyCancelled() {
    scanRunning_ = false;
    if (RBPopupOn.checked()) host_.setNotificationTimer(true);
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

// get_state failed: the survey gives up but leaves the window as usable as before it began.
void TFormSiteSurvey::surveyFailedState() {
    scanRunning_ = false;
    linkStatePollTimer.setEnabled(true);
    if (RBPopupOn.checked()) host_.setNotificationTimer(true);
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

// True while either Ethernet picture is shown, which only presentEthernet does.
bool TFormSiteSurvey::showsEthernet() const {
    return ImageEth_USB.visible() || ImageEth_Wireless.visible();
}

// Each uplink kind has its own layout, and each one also tells the host which advanced pages match
// it.
void TFormSiteSurvey::presentUplink(Uplink uplink, const channel::LinkState& link) {
    switch (uplink) {
    case Uplink::Ethernet:
        presentEthernet(link);
        break;
    case Uplink::None:
        presentNoUplink();
        break;
    case Uplink::Wireless:
        presentWirelessReady();
        break;
    }
}

void TFormSiteSurvey::showWirelessBackOn() {
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption("");
    LabConnectInternet.setCaption("");
    LabSearchingMsg.hide();
    LabSiteSurveyMsg2.show();
    GroupBoxWireless.setEnabled(true);
    btnSiteSurvey.setEnabled(true);
    btnConnect.setEnabled(true);
}

// A survey the open advanced window held back runs now, as does one for an empty list; only a
// shown window surveys or follows the router's link.
void TFormSiteSurvey::resumeAfterAdvancedRefresh() {
    if (!visible()) return;
    if (skipSurvey_ || WirelessListView.count() == 0) {
        skipSurvey_ = false;
        startSurvey();
    }
    linkStatePollTimer.setEnabled(true);
}

// Wireless networks cannot be surveyed over an Ethernet uplink, so the list and connect are
// disabled and the group is retitled. On USB, the mode advice follows advancedModeCopy of the
// bridge flag, where 1 selects the bridge-mode text.
void TFormSiteSurvey::presentEthernet(const channel::LinkState& link) {
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg2WANConnect));
    WirelessListView.clear();
    LabSearchingMsg.hide();
    GroupBoxWireless.setEnabled(false);
    btnConnect.setEnabled(false);
    LabConnectInternet.setCaption(text(Msg::LabConnectInternetEthernet));
    setUplinkPicture(0, "");
    LabSiteSurveyMsg4.hide();
    GroupBoxWireless.setCaption(text(Msg::GroupBoxEthernet));
    const bool usb = host_.routerOnUsb();
    ImageEth_USB.setVisible(usb);
    LabOperationModeMsgSurvey.setVisible(usb);
    ImageEth_Wireless.setVisible(!usb);
    if (usb) {
        const std::string& advice =
            text(host_.advancedModeCopy(link.sw_bridge) == 1 ? Msg::LabBridgeModeMsgSurvey
                                                             : Msg::LabRouterModeMsgSurvey);
        if (LabOperationModeMsgSurvey.caption() != advice)
            LabOperationModeMsgSurvey.setCaption(advice);
    }
    host_.matchAdvancedPages(Uplink::Ethernet, usb);
}

// With no uplink at all, the same cannot-survey text goes to the path line and to the notice under
// the group.
void TFormSiteSurvey::presentNoUplink() {
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1CannotSiteSurvey));
    LabSearchingMsg.hide();
    WirelessListView.clear();
    GroupBoxWireless.setEnabled(false);
    btnConnect.setEnabled(false);
    LabConnectInternet.setCaption("");
    setUplinkPicture(0, "");
    LabSiteSurveyMsg4.setCaption(text(Msg::LabSiteSurveyMsg1CannotSiteSurvey));
    LabSiteSurveyMsg4.show();
    GroupBoxWireless.setCaption(text(Msg::GroupBoxWireless_Caption));
    ImageEth_USB.hide();
    LabOperationModeMsgSurvey.hide();
    ImageEth_Wireless.hide();
    host_.matchAdvancedPages(Uplink::None, host_.routerOnUsb());
}

// The wireless layout: Ethernet parts hidden, the group and both buttons enabled, and the uplink
// picture set to image 0.
void TFormSiteSurvey::presentWirelessReady() {
    LabSiteSurveyMsg4.hide();
    GroupBoxWireless.setCaption(text(Msg::GroupBoxWireless_Caption));
    ImageEth_USB.hide();
    LabOperationModeMsgSurvey.hide();
    ImageEth_Wireless.hide();
    host_.matchAdvancedPages(Uplink::Wireless, host_.routerOnUsb());
    GroupBoxWireless.setEnabled(true);
    btnSiteSurvey.setEnabled(true);
    btnConnect.setEnabled(true);
    LabConnectInternet.setCaption(text(Msg::LabConnectInternetWireless));
    setUplinkPicture(0, "");
}

// The survey request was accepted. Searching stays shown until the results arrive, while the link
// poll and the guest settings read start.
void TFormSiteSurvey::surveyAccepted() {
    LabSearchingMsg.show();
    LabInitializingMsg.hide();
    if (RBPopupOn.checked()) host_.setNotificationTimer(true);
    refreshGuestSettings();
    linkStatePollTimer.setEnabled(true);
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

// Arms the one-shot rescan and shows the uplink as not connected: picture 1 with the wireless
// hint.
void TFormSiteSurvey::surveyRefused() {
    rescanTimer.setEnabled(true);
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1NotConn));
    LabConnectInternet.setCaption(text(Msg::LabConnectInternetWirelessNotConn));
    setUplinkPicture(1, text(Msg::LabSiteSurveyMsg2Wireless));
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

// The Ethernet and no-uplink endings have nothing to scan, so the scan flag clears at once.
void TFormSiteSurvey::finishSurvey() {
    linkStatePollTimer.setEnabled(true);
    scanRunning_ = false;
    if (RBPopupOn.checked()) host_.setNotificationTimer(true);
    refreshGuestSettings();
    btnSiteSurvey.setEnabled(true);
    restoreCursor();
}

void TFormSiteSurvey::startPollTimer() {
    host_.setSurveyPollTimer(true);
}

void TFormSiteSurvey::stopPollTimer() {
    host_.setSurveyPollTimer(false);
}

void TFormSiteSurvey::clearScanRunning() {
    scanRunning_ = false;
}

void TFormSiteSurvey::hideScanLabels() {
    LabSearchingMsg.hide();
    LabInitializingMsg.hide();
}

// Each tick of the host's survey poll timer advances polling_.
void TFormSiteSurvey::pollSurveyState() {
    polling_.tick();
}

// Runs on the UI thread from the observer's post. table_ then matches the rows just shown, and
// clearing scanRunning_ lets the next survey start.
void TFormSiteSurvey::fillList(std::vector<kit::ListItem> rows,
                               const channel::SiteSurveyTable& table) {
    table_ = table;
    WirelessListView.setRows(std::move(rows));
    captionForSelection();
    scanRunning_ = false;
}

// guestLoading_ stays up while the radio buttons are set, so RBGuestSSIDClick treats those clicks
// as loading rather than user choices. A failed read shows the guest network off, with an empty
// name.
void TFormSiteSurvey::refreshGuestSettings() {
    GroupBoxGuestSSID.setEnabled(false);
    btnGuestSetting.setEnabled(false);
    guestLoading_ = true;
    showBusy();
    if (channel_.sendCommand_GuestWLAP(channel::kDirectionGet)) {
        const channel::GuestNetwork guest = channel_.snapshot().guestNetwork;
        host_.saveGuestRecord(guest);
        // Any wl_hidden value other than 1 is kept as 0 for the next write.
        guestHidden_ = guest.wl_hidden == 1 ? 1 : 0;
        LabGuestSSIDValue.setCaption(shownSsid(guest.wl_ssid));
        LabGuestSSIDValue.setHint(guest.wl_ssid);
        setGuestChoice(guest.wl_enabled != 0);
    } else {
        LabGuestSSIDValue.setCaption("");
        LabGuestSSIDValue.setHint("");
        setGuestChoice(false);
    }
    guestLoading_ = false;
    restoreCursor();
    GroupBoxGuestSSID.setEnabled(true);
}

// Shows a choice made elsewhere without sending it: guestLoading_ keeps the click handler from
// acting on the radio change.
void TFormSiteSurvey::followGuestChoice(bool enabled) {
    guestLoading_ = true;
    (enabled ? RBGuestSSIDEnable : RBGuestSSIDDisable).setChecked(true);
    guestLoading_ = false;
    btnGuestSetting.setEnabled(enabled);
    setGuestMessage(enabled);
}

// guestFlag_ records the state the router reported; RBGuestSSIDClick compares each click against
// it.
void TFormSiteSurvey::setGuestChoice(bool enabled) {
    (enabled ? RBGuestSSIDEnable : RBGuestSSIDDisable).setChecked(true);
    guestFlag_ = enabled ? 1 : 0;
    btnGuestSetting.setEnabled(enabled);
    setGuestMessage(enabled);
}

// Replaces the first %s of the enable text with the guest SSID held in the label's hint, which
// keeps the name as read, while the caption holds the shownSsid form.
std::string TFormSiteSurvey::guestSharedText() const {
    std::string shared = text(Msg::LabGuestSSIDMsgEnable);
    const size_t at = shared.find("%s");
    if (at != std::string::npos) shared.replace(at, 2, LabGuestSSIDValue.hint());
    return shared;
}

void TFormSiteSurvey::setGuestMessage(bool enabled) {
    LabGuestSSIDMsg.setCaption(enabled ? guestSharedText() : text(Msg::LabGuestSSIDMsgDisable));
}

// A guest name read from the router; read again when the last read failed, so the switch never
// sends an empty name that would wipe it.
bool TFormSiteSurvey::guestSsidKnown() {
    if (!channel_.snapshot().guestNetwork.wl_ssid.empty()) return true;
    return channel_.sendCommand_GuestWLAP(channel::kDirectionGet) &&
           !channel_.snapshot().guestNetwork.wl_ssid.empty();
}

// The message and the advanced window's text follow the click even when nothing is sent. A click
// made while loading, or one matching guestFlag_, stops there; for example, guestFlag_ 1 with
// Enable clicked sends nothing.
void TFormSiteSurvey::RBGuestSSIDClick() {
    const bool enable = RBGuestSSIDEnable.checked();
    setGuestMessage(enable);
    const std::string advancedMessage = enable
                                            ? guestSharedText() + text(Msg::LabGuestSSIDMsgEnable2)
                                            : text(Msg::LabGuestSSIDMsgDisable);
    if (guestLoading_ || (enable ? 1 : 0) == guestFlag_) return;

    host_.log("FormSiteSurvey::RBGuestSSIDEnableClick");
    showBusy();
    host_.showProgress(Msg::Mesg_Setting1);
    bool saved = false;
    if (guestSsidKnown()) {
        guestFlag_ = enable ? 1 : 0;
        // The name as the router reported it, with the choice made here.
        channel::GuestNetwork record = channel_.snapshot().guestNetwork;
        record.wl_enabled = enable ? 1 : 0;
        // The hidden flag from the last read goes into the write, so this switch leaves it as it
        // was.
        record.wl_hidden = guestHidden_;
        host_.saveGuestRecord(record);
        saved = channel_.sendCommand_GuestWLAP(channel::kDirectionSet, record);
        if (saved) {
            LabGuestSSIDValue.setCaption(shownSsid(record.wl_ssid));
            LabGuestSSIDValue.setHint(record.wl_ssid);
            // Setting the radio while guestLoading_ is up keeps this handler from running again
            // for that change.
            guestLoading_ = true;
            setGuestChoice(record.wl_enabled != 0);
            guestLoading_ = false;
        }
    }
    host_.closeProgress();
    host_.closeMessages();
    // A failed write shows no message when the channel reports cancelled; every other outcome
    // reports success or failure.
    if (saved || !channel_.cancelled())
        host_.showMessage(saved ? Msg::Mesg2_Success1 : Msg::Mesg2_Fail1,
                          saved ? kMessageInformation : kMessageError, true);
    restoreCursor();
    // The setting button follows the radio as it ended up, and the host passes the same choice and
    // text to the advanced window.
    btnGuestSetting.setEnabled(RBGuestSSIDEnable.checked());
    host_.copyGuestChoice(RBGuestSSIDEnable.checked(), advancedMessage);
}

} // namespace ui
