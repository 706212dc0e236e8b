/*
 * Wires the Administration page's controls to their handlers and carries out the version read, the
 * operation-mode change, and the link and reset actions. The version is read on a worker and
 * posted back to the UI thread, where currentVersion_ keeps the last non-empty value for the
 * firmware check. A mode change is sent once; modeChangePollTimer then asks for the link state
 * every 5 s until the router reports the checked mode or the polls run out, and reportChange shows
 * the outcome. takeOperationMode clears modeReady_ while it checks a box, so the click handler
 * ignores that check.
 */
#include "ui/advanced/pages/AdministrationPage.h"

#include "kit/EventLoop.h"
#include "ui/advanced/PageWorker.h"
#include "ui/notices/Mesg2.h"

namespace ui {

namespace {

// The fourteenth tick, 70 s after the change, gives up.
constexpr int kLastModePoll = 13;

const std::string kSupportSite = "www.norvane.com";
// The download page carries the router model from firmware as its m query value. Both links open
// through host_.openUrl.
const std::string kSupportPage =
    "https://" + kSupportSite + "/download.aspx?SLanguage=en&m=" + firmware::kRouterModel;
const std::string kRouterPage = std::string("http://") + channel::kRouterHost + "/";

// The language file holds the links' texts without their addresses.
std::string withAddress(const std::string& caption, const std::string& tail) {
    // Appends tail only when caption does not already end with it, so each opening of the window
    // adds the address just once. For example, caption "Go " with tail "x/" gives "Go x/", and
    // passing "Go x/" again leaves it unchanged. A caption shorter than tail always gets it
    // appended.
    const bool hasTail = caption.size() >= tail.size() &&
                         caption.compare(caption.size() - tail.size(), tail.size(), tail) == 0;
    return hasTail ? caption : caption + tail;
}

} // namespace

AdministrationPage::AdministrationPage(kit::TabSheet& sheet, channel::Channel& channel,
                                       const MessageCatalogue& catalogue,
                                       AdministrationPageHost& host, AdvancedFlags& flags)
    : sheet_(sheet), channel_(channel), catalogue_(catalogue), host_(host), flags_(flags) {
    EdtFWFile.setMaxLength(32);
    // The test button stays hidden until revealCheckTest. The gauge, the answer edit and the path
    // label below are never shown; the firmware code uses them to hold upload progress, the
    // router's answer and the downloaded image's path.
    btnCheckTest.hide();
    pbS.hide();
    EdtFWMsg.hide();
    ansiDownloadFileDestTrx.hide();
    LabLink.setHandCursor(true);
    LabUpgradeFirmwareMsg.setHandCursor(true);

    sheet.onShow = [this] { TabSheetAdministrationShow(); };
    // Both boxes share one handler, which reads RBModeBridge to learn the new mode.
    RBModeBridge.onClick = [this] { RBModeBridgeClick(); };
    RBModeRouter.onClick = [this] { RBModeBridgeClick(); };
    modeChangePollTimer.onTimer = [this] { pollModeChange(); };
    btnResettodefault.onClick = [this] { btnResettodefaultClick(); };
    LabLink.onClick = [this] { LabLinkClick(); };
    LabLink.onMouseMove = [this] { LabLinkMouseMove(); };
    LabLink.onMouseLeave = [this] { LabLinkMouseLeave(); };
    LabUpgradeFirmwareMsg.onClick = [this] { LabUpgradeFirmwareMsgClick(); };
    btnCheck.onClick = [this] { btnCheckClick(); };
    btnCheckTest.onClick = [this] { btnCheckTestClick(); };
    checkingDotsTimer.onTimer = [this] { advanceCheckingDots(); };
    uploadStartTimer.onTimer = [this] { beginUpload(); };
    btnBrowse.onClick = [this] { btnBrowseClick(); };
    btnUpload.onClick = [this] { btnUploadClick(); };
    uploadProgressTimer.onTimer = [this] { showUploadProgress(); };
}

void AdministrationPage::windowShown(bool routerOnUsb) {
    // Without the router on USB, the firmware and reset buttons are disabled, and the upgrade and
    // reset notes replace the download link and the check message.
    for (kit::Button* button : {&btnUpload, &btnCheck, &btnBrowse, &btnResettodefault})
        button->setEnabled(routerOnUsb);
    LabLink.setCaption(
        withAddress(LabLink.caption(), kSupportSite + catalogue_.text(Msg::LabLinkTail)));
    LabUpgradeFirmwareMsg.setCaption(withAddress(LabUpgradeFirmwareMsg.caption(), kRouterPage));
    LabLink.setVisible(routerOnUsb);
    LabCheckFirmwareMsg.setVisible(routerOnUsb);
    LabUpgradeFirmwareMsg.setVisible(!routerOnUsb);
    LabResettodefaultMsg.setVisible(!routerOnUsb);
}

void AdministrationPage::windowClosed() {
    versionKnown_ = false;
}

void AdministrationPage::revealCheckTest() {
    btnCheckTest.show();
}

void AdministrationPage::showFirmwareVersion(const std::string& version) {
    LabFWVersionValue.setCaption(version);
}

bool AdministrationPage::readVersion() {
    const bool read = channel_.sendCommand_Version();
    // After a failed read the empty string still blanks the label, but currentVersion_ keeps its
    // previous value.
    const std::string version = read ? channel_.snapshot().versions.firmver : std::string();
    kit::post([this, version] {
        LabFWVersionValue.setCaption(version);
        if (!version.empty()) currentVersion_ = version;
    });
    return read;
}

void AdministrationPage::refreshVersion() {
    // Only a successful read marks the version known. After a failed one, each showing of the page
    // reads again.
    if (readVersion()) versionKnown_ = true;
}

void AdministrationPage::TabSheetAdministrationShow() {
    // The page's own refresh never sets versionKnown_, so it reads again on every showing until
    // the full refresh succeeds or while the full refresh is running.
    if (flags_.fullRefreshRunning || versionKnown_) return;
    startPageWorker(channel_, flags_, [this] {
        kit::beginBusy();
        readVersion();
        kit::post([this] { LabCheckFirmwareMsg.setCaption(""); });
        kit::endBusy();
    });
}

void AdministrationPage::showModeText(bool bridge) {
    LabOperationModeMsg.setCaption(
        catalogue_.text(bridge ? Msg::LabOperationModeMsgBridge : Msg::LabOperationModeMsgRouter));
}

void AdministrationPage::takeOperationMode(uint32_t swBridge) {
    // Checking a box runs its click handler, which must not take this for the user's change.
    modeReady_ = false;
    // Only 1 means Ethernet adapter mode; any other value checks the router box.
    const bool bridge = swBridge == 1;
    (bridge ? RBModeBridge : RBModeRouter).setChecked(true);
    showModeText(bridge);
    modeReady_ = true;
}

void AdministrationPage::RBModeBridgeClick() {
    // Skips clicks while the window loads and the checks made by takeOperationMode.
    if (!modeReady_ || flags_.loading) return;
    host_.log("RBModeBridgeClick");
    host_.showApplyProgress();
    const bool bridge = RBModeBridge.checked();
    showModeText(bridge);
    // The MAC Address Clone tab is hidden in Ethernet adapter mode.
    host_.showMacCloneTab(!bridge);
    // The poll count is reset before the timer starts, so each change gets the full count of
    // polls.
    modePolls_ = 0;
    modeChangePollTimer.setEnabled(true);
    // The router restarts its network to apply it; only the polls below can confirm it.
    channel_.sendCommand_OperationMode(channel::kDirectionSet, bridge ? 1 : 0);
}

void AdministrationPage::pollModeChange() {
    // modePolls_ is 0 through 12 on ticks one to thirteen, which poll. The fourteenth tick sees 13
    // and reports failure.
    if (modePolls_++ >= kLastModePoll) {
        modeChangePollTimer.setEnabled(false);
        reportChange(host_, channel_, false);
        return;
    }
    // A tick the router does not answer still counts toward the limit.
    if (!channel_.sendCommand_WLCState()) return;
    const uint32_t mode = channel_.snapshot().linkState.sw_bridge;
    // Until the router has restarted its network it still reports the old mode.
    if (mode != (ethernetAdapterMode() ? 1u : 0u)) return;
    modeChangePollTimer.setEnabled(false);
    host_.showSurveyOperationMode(mode);
    reportChange(host_, channel_, true);
}

void AdministrationPage::btnResettodefaultClick() {
    // The advanced window closes right after the reset question has been handled.
    host_.resetToDefault();
    host_.closeAdvancedWindow();
}

void AdministrationPage::LabLinkClick() {
    host_.openUrl(kSupportPage);
}

// The link turns bold while hovered and back to normal on leave.
void AdministrationPage::LabLinkMouseMove() {
    LabLink.setBold(true);
}

void AdministrationPage::LabLinkMouseLeave() {
    LabLink.setBold(false);
}

void AdministrationPage::LabUpgradeFirmwareMsgClick() {
    host_.openUrl(kRouterPage);
}

} // namespace ui
