#pragma once
// The site survey window, the utility's main window: how the computer reaches the router, how
// the router reaches the Internet, the networks the router can see (a survey runs on a worker
// each time the window opens), connecting the router to one of them, and guest sharing.
#include "channel/Channel.h"
#include "channel/SiteSurveyPolling.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/ListView.h"
#include "kit/Picture.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "platform/hostnet/Taskbar.h"
#include "ui/notices/PendingAction.h"
#include "ui/survey/SurveyRows.h"
#include "ui/texts/MessageCatalogue.h"

#include <atomic>
#include <string>

namespace ui {

// The advanced window's pages that this window opens.
enum class AdvancedPage { Mode, Administration, WirelessProfile };
// The tray menu's commands that this window's buttons and pictures reuse.
enum class TrayCommand { AdvancedSettings, WirelessSetting, GuestAccessSetting, ConnectPathwise };
// How the router reaches the Internet, as the window presents it.
enum class Uplink { Ethernet, None, Wireless };

// What the window needs from the rest of the utility. Everything runs on the UI thread except
// log, hostAddress, setNotificationTimer and setSurveyPollTimer, which the survey worker calls
// too.
class SiteSurveyHost {
  public:
    virtual ~SiteSurveyHost() = default;
    virtual void log(const std::string& line) = 0;

    // The selected host adapter is the router's USB network function.
    virtual bool routerOnUsb() = 0;
    // The selected adapter's current address, read afresh ("0.0.0.0" while it has none).
    virtual std::string hostAddress() = 0;
    // The device link check in interactive mode.
    virtual bool linkCheck() = 0;
    virtual void setPendingAction(PendingAction action) = 0;
    // Japanese, Korean and Thai fonts take their character set again.
    virtual void reapplyLanguageCharset() = 0;
    // The connection-trouble notice: closed by a tray click.
    virtual void closeConnectionTrouble() = 0;
    // The shell's taskbar; false when it cannot say.
    virtual bool taskbarPosition(platform::TaskbarPosition& position) = 0;
    virtual platform::ScreenRect workArea() = 0;

    // The main form's timers: guest notifications (guestPollTimer) and survey progress
    // (surveyStatePollTimer, which calls pollSurveyState).
    virtual bool notificationTimerEnabled() = 0;
    virtual void setNotificationTimer(bool enabled) = 0;
    virtual void setSurveyPollTimer(bool enabled) = 0;
    // get_notification, whose reply the guest notifications handle.
    virtual void pollNotifications() = 0;

    // The advanced settings window.
    virtual bool advancedWindowOpen() = 0;
    virtual void runTrayCommand(TrayCommand command) = 0;
    virtual void openAdvancedPage(AdvancedPage page) = 0;
    // Its copy of the operation mode, taking sw_bridge from the last link state when it has none.
    virtual uint32_t advancedModeCopy(uint32_t lastSwBridge) = 0;
    // Its mode page and the pages it offers, to match the uplink and the link to the computer.
    virtual void matchAdvancedPages(Uplink uplink, bool usb) = 0;
    virtual void saveGuestRecord(const channel::GuestNetwork& guest) = 0;
    virtual void copyGuestChoice(bool enabled, const std::string& message) = 0;
    // The stored wireless profiles are to be read again.
    virtual void markProfilesStale() = 0;
    // The private network's SSID as the advanced window shows it, else the stored PSSID.
    virtual std::string privateSsid() = 0;
    // The SSID the computer's Wi-Fi is joined to; empty when it cannot say.
    virtual std::string hostWifiSsid() = 0;
    virtual void openMakerSite() = 0;
    // Closes the tray's popup menu when it is open.
    virtual void closeTrayMenu() = 0;

    // Notices.
    virtual void showMessage(Msg entry, int kind, bool modal) = 0;
    // "Could not connect to" the SSID, with the error picture.
    virtual void showCouldNotConnect(const std::string& ssid, bool modal) = 0;
    virtual void closeMessages() = 0;
    virtual void showProgress(Msg entry) = 0;
    virtual void closeProgress() = 0;
    virtual void showBalloon(const std::string& title, const std::string& text) = 0;
    // Registry: "ReadMinimise" (current user), "ReadDisconnectInfo" (local machine); false
    // only when the key cannot be opened. A missing value reads as empty.
    virtual bool readMinimise(std::string& value) = 0;
    virtual bool readDisconnectInfo(std::string& value) = 0;
    // The answer the modal Wi-Fi warning leaves.
    virtual bool& connectConfirmed() = 0;
    // Offers to edit the router's stored profile that does not fit the network.
    virtual void offerProfileEdit(const channel::NetworkKey& stored) = 0;

    // The security key prompt and the connecting notice.
    virtual void askKey(const channel::NetworkKey& request) = 0;
    virtual bool keyPromptShowsMismatch() = 0;
    virtual void setKeyPromptMismatch(bool mismatch) = 0;
    virtual void showConnecting(const std::string& ssid) = 0;
    virtual bool connectingShown() = 0;
    virtual void closeConnecting() = 0;
};

class TFormSiteSurvey : public kit::Form, private channel::SurveyPollingHost {
  public:
    TFormSiteSurvey(channel::Channel& channel, const MessageCatalogue& catalogue,
                    SiteSurveyHost& host);
    ~TFormSiteSurvey() override;

    // The tray icon's click: places the window at the taskbar corner and shows it.
    void trayClick();
    // The key prompt's OK: the connecting notice, wlc_connect, a refusal reported modally.
    void connectWithKey(const channel::NetworkKey& request);
    // What the device presence sees: the router still starting, and how the computer reaches it
    // (its USB network function, or Wi-Fi, which hostWifiCheckTimer then watches).
    void showInitializing(bool initializing);
    void showLinkKind(bool usb);
    // The link picture: the computer's Wi-Fi on the router's private network or not.
    void showLink(bool up);

    // What the advanced settings window changes here: the guest flag (the guest network's
    // state as last confirmed) and the guest choice shown, the uplink after the wireless signal
    // went off, the wait for the survey after it came back on, and the end of its refresh.
    int guestFlag() const { return guestFlag_; }
    void setGuestFlag(int flag) { guestFlag_ = flag; }
    void followGuestChoice(bool enabled);
    void presentUplink(Uplink uplink, const channel::LinkState& link);
    void showWirelessBackOn();
    void resumeAfterAdvancedRefresh();

    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormKeyDown(int& key);
    void FormMouseDown();
    void SiteSurvey_Thread();
    void btnSiteSurveyClick();
    void rescanNetworks();
    void pollSurveyState();
    void advanceWaitingDots();
    void checkHostWifi();
    void pollLinkState();
    void btnWLCStateClick();
    void btnConnectClick();
    void RBGuestSSIDClick();
    void refreshGuestSettings();

    bool scanRunning() const { return scanRunning_; }
    bool closed() const { return closed_; }
    bool skipSurvey() const { return skipSurvey_; }

    // The router panel.
    kit::GroupBox spSkinPanelPathwise{*this, {"spSkinPanelPathwise", {7, 4, 246, 54}}};
    kit::Picture spPngImageComputer{
        *this, {"spPngImageComputer", {8, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageConnectPathwise{
        *this,
        {"spPngImageConnectPathwise", {38, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Label LabConnectPathwise{
        *this, {"LabConnectPathwise", {8, 38, 60, 9}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageRouter{
        *this, {"spPngImageRouter", {70, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Label LabPathwiseCaption{*this,
                                  {"LabPathwiseCaption",
                                   {98, 8, 76, 10},
                                   "QX-410ZKP",
                                   kit::kAnchorLeft,
                                   &spSkinPanelPathwise}};
    kit::Label LabPathwiseMsg1{
        *this, {"LabPathwiseMsg1", {98, 20, 76, 9}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Label LabPathwiseMsg2{
        *this, {"LabPathwiseMsg2", {98, 30, 76, 18}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageConnectInternet{
        *this,
        {"spPngImageConnectInternet", {182, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageConnectPathwise1{
        *this,
        {"spPngImageConnectPathwise1", {182, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Label LabConnectInternet{
        *this, {"LabConnectInternet", {178, 38, 64, 9}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageEarth{
        *this, {"spPngImageEarth", {214, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};
    kit::Picture spPngImageGrayEarth{
        *this, {"spPngImageGrayEarth", {214, 10, 24, 24}, kit::kAnchorLeft, &spSkinPanelPathwise}};

    // The networks. The wait texts and pictures lie over the list.
    kit::GroupBox GroupBoxWireless{*this, {"GroupBoxWireless", {7, 62, 246, 126}}};
    kit::Label LabSiteSurveyMsg1{*this, {"LabSiteSurveyMsg1", {0, 0, 0, 0}}};
    kit::Label LabSiteSurveyMsg2{*this, {"LabSiteSurveyMsg2", {0, 0, 0, 0}}};
    kit::Label LabSearchingMsg{
        *this, {"LabSearchingMsg", {16, 22, 200, 9}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Label LabInitializingMsg{
        *this, {"LabInitializingMsg", {16, 22, 200, 9}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Label LabSiteSurveyMsg4{
        *this, {"LabSiteSurveyMsg4", {16, 22, 210, 36}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Picture ImageEth_Wireless{
        *this, {"ImageEth_Wireless", {16, 26, 24, 24}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Picture ImageEth_USB{
        *this, {"ImageEth_USB", {16, 26, 24, 24}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Label LabOperationModeMsgSurvey{
        *this,
        {"LabOperationModeMsgSurvey", {16, 54, 210, 40}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::ListView WirelessListView{
        *this, {"WirelessListView", {6, 12, 234, 88}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Button btnSiteSurvey{
        *this, {"btnSiteSurvey", {102, 106, 66, 14}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Button btnConnect{*this,
                           {"btnConnect", {174, 106, 66, 14}, kit::kAnchorLeft, &GroupBoxWireless}};
    kit::Button btnWLCState{*this, {"btnWLCState", {0, 0, 0, 0}}};

    // Guest sharing.
    kit::Label LabSiteSurveyMsg3{*this, {"LabSiteSurveyMsg3", {7, 194, 246, 9}}};
    kit::GroupBox GroupBoxGuestSSID{*this, {"GroupBoxGuestSSID", {7, 204, 246, 46}}};
    kit::RadioButton RBGuestSSIDEnable{
        *this, {"RBGuestSSIDEnable", {8, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxGuestSSID}};
    kit::RadioButton RBGuestSSIDDisable{
        *this, {"RBGuestSSIDDisable", {72, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxGuestSSID}};
    kit::Label LabGuestSSIDMsg{
        *this, {"LabGuestSSIDMsg", {8, 20, 230, 24}, kit::kAnchorLeft, &GroupBoxGuestSSID}};
    kit::Label LabGuestSSIDValue{
        *this, {"LabGuestSSIDValue", {136, 8, 100, 9}, kit::kAnchorLeft, &GroupBoxGuestSSID}};

    // The guest prompt switch, kept but not shown.
    kit::GroupBox GroupBoxPopup{*this, {"GroupBoxPopup", {0, 0, 0, 0}}};
    kit::RadioButton RBPopupOn{*this,
                               {"RBPopupOn", {0, 0, 0, 0}, kit::kAnchorLeft, &GroupBoxPopup}};
    kit::RadioButton RBPopupOff{*this,
                                {"RBPopupOff", {0, 0, 0, 0}, kit::kAnchorLeft, &GroupBoxPopup}};
    kit::Button btnPopupSet{*this, {"btnPopupSet", {0, 0, 0, 0}, kit::kAnchorLeft, &GroupBoxPopup}};

    kit::Button btnWirelessSetting{*this, {"btnWirelessSetting", {0, 0, 0, 0}}};
    kit::Button btnWirelessProfile{*this, {"btnWirelessProfile", {0, 0, 0, 0}}};
    kit::Button btnGuestSetting{*this, {"btnGuestSetting", {7, 256, 120, 14}}};
    kit::Button btnAdvancedSettings{*this, {"btnAdvancedSettings", {133, 256, 120, 14}}};

    kit::Timer waitingDotsTimer{500};
    kit::Timer hostWifiCheckTimer{3000};
    kit::Timer rescanTimer{3000};
    kit::Timer linkStatePollTimer{2000};

  private:
    // SurveyPollingHost: the main form's progress polling.
    void startPollTimer() override;
    void stopPollTimer() override;
    void clearScanRunning() override;
    void hideScanLabels() override;

    const std::string& text(Msg entry) const { return catalogue_.text(entry); }
    SurveyTexts surveyTexts() const;
    void startSurvey();
    void waitForHostAddress();
    // Survey steps on the UI thread.
    void surveyFailedState();
    void surveyCancelled();
    void presentEthernet(const channel::LinkState& link);
    void presentNoUplink();
    void presentWirelessReady();
    void surveyAccepted();
    void surveyRefused();
    void finishSurvey();
    void fillList(std::vector<kit::ListItem> rows, const channel::SiteSurveyTable& table);
    bool showsEthernet() const;

    // Connecting.
    void disconnectFrom(const std::string& ssid);
    void sendConnect(const channel::NetworkKey& request, bool modalRefusal, bool closeMessages);
    void applyLinkState(const channel::LinkState& link);
    void showNotConnected();
    void refreshConnectedMarks();
    void captionForSelection();
    std::string cell(int row, int column) const;
    int cellNumber(int row, int column) const;
    bool guestSsidKnown();

    void showBusy();
    void restoreCursor();
    void setUplinkPicture(int index, const std::string& hint);
    void setGuestChoice(bool enabled);
    std::string guestSharedText() const;
    void setGuestMessage(bool enabled);

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    SiteSurveyHost& host_;
    channel::SiteSurveyPolling polling_;
    std::atomic<bool> scanRunning_{false};
    bool closed_ = false;
    // How often the window has closed: the survey worker started before a close stops there.
    std::atomic<unsigned> closings_{0};
    bool skipSurvey_ = false;
    bool guestLoading_ = false;
    int guestFlag_ = 0;
    uint8_t guestHidden_ = 0;
    bool disconnectRequested_ = false;
    bool busy_ = false;
    int dots_ = 0;
    std::string hostSsid_;
    channel::LinkState link_;
    // The table the list was filled from; the stored keys are read from here.
    channel::SiteSurveyTable table_;
    // The list fills from the channel's survey replies until the window goes.
    channel::ReplySubscription replies_;
};

} // namespace ui
