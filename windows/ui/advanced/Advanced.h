#pragma once
// The advanced settings window: the one place where the user changes the router. Each time it
// opens, a worker reads every setting (the full refresh) while the window keeps answering; its
// Wireless Setting page carries the private and guest networks and the wireless signal.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/advanced/pages/AdministrationPage.h"
#include "ui/advanced/pages/GuestAccessPage.h"
#include "ui/advanced/pages/GuestManagementPage.h"
#include "ui/advanced/pages/MacClonePage.h"
#include "ui/advanced/pages/ModePage.h"
#include "ui/advanced/pages/WanPage.h"
#include "ui/advanced/pages/WirelessProfilePage.h"
#include "ui/edits/PppoeAdvancedSettings.h"
#include "ui/survey/SiteSurvey.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>

namespace ui {

// What the window needs from the rest of the utility beyond what its pages need.
class AdvancedHost : public AdvancedPageHost, public ComputerAdapters {
  public:
    // The private network edit dialog, opened modally with the SSID in both name fields, and
    // the private network read from the router shown in its lists and key field.
    virtual void editPrivateNetwork(const std::string& ssid) = 0;
    virtual void showPrivateInEditDialog(const channel::PrivateNetwork& network) = 0;
    // The guest network name dialog, opened modally with the name in both fields.
    virtual void editGuestNetwork(const std::string& name) = 0;
    // The tray menu's Guest Access Setting.
    virtual void openGuestAccessSetting() = 0;
    // Mesg2_Error22 with the confirmation picture, not modal: its Yes comes back through
    // sendHiddenChoiceConfirmed, its No through restoreHiddenChoice.
    virtual void askToContinueDisconnecting() = 0;
    virtual void closeTrayMenu() = 0;

    // The site survey window's guest flag (the guest network's state as last confirmed).
    virtual int surveyGuestFlag() = 0;
    virtual void setSurveyGuestFlag(int flag) = 0;
    // Its own guest choice and guest line follow the window's.
    virtual void mirrorGuestChoice(bool enabled) = 0;
    virtual void surveyHideInitializing() = 0;
    // After the wireless signal was switched on: the survey can run again.
    virtual void surveyWirelessOn() = 0;
    // After it was switched off: how the router now reaches the Internet.
    virtual void surveyShowLink(const channel::LinkState& link) = 0;
    // The end of the full refresh: the guest notifications resume, the site survey window
    // shows again when it asked to or holds no networks, and its state timer restarts.
    virtual void resumeAfterRefresh() = 0;
};

// The window's host and each page's, and the PPPoE dialog of the Ethernet WAN page.
struct AdvancedHosts {
    AdvancedHost& window;
    GuestAccessPageHost& guestAccess;
    GuestManagementPageHost& guestManagement;
    WirelessProfilePageHost& profiles;
    WanPageHost& wan;
    AdministrationPageHost& administration;
    TFormPPPoEAdvancedSettings& pppoe;
};

class TFormAdvanced : public kit::Form {
    // First: every page shares them from its construction on.
    AdvancedFlags flags_;

  public:
    TFormAdvanced(channel::Channel& channel, const MessageCatalogue& catalogue,
                  const AdvancedHosts& hosts);

    // Shows the window on a page (centred when it was closed).
    void showPage(kit::TabSheet& page);
    // What the Guest Access Setting page read of the guest network (empty when it failed).
    void takeGuestNetwork(const std::optional<channel::GuestNetwork>& guest);
    // The main form's advanced-window-busy flag: set from the opening's full refresh until the
    // window closes.
    bool busy() const { return busy_; }
    bool windowClosed() const { return windowClosed_; }

    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormKeyDown(int& key);
    void FormMouseDown();
    void TabSheetWirelessSettingShow();
    void btnEditPrivateClick();
    void btnEditGuestClick();
    void btnGuestSettingClick();
    void RBRadioOnClick();
    void RBHidePrivateSSIDEnableClick();
    void RBHideGuestSSIDEnableClick();
    void RBGuestSSIDEnableClick();

    // The Yes and No of the confirmation a private hide box asked for.
    void sendHiddenChoiceConfirmed();
    void restoreHiddenChoice();
    // The edit dialogs' changes the router took (or was sent as the link went down).
    void privateNetworkChanged(const channel::PrivateNetwork& network);
    void guestNetworkChanged(const channel::GuestNetwork& network);

    // What the site survey window and the tray menu share with the window.
    std::string privateSsid() const { return LabPrivateSSIDValue.caption(); }
    bool privateHidden() const { return privateHidden_; }
    std::string guestSsid() const { return LabGuestSSIDValue.hint(); }
    bool guestHidden() const { return guestHidden_; }
    // The guest area from a get_guest reply, or as after a failed read.
    void fillGuest(const std::optional<channel::GuestNetwork>& guest);
    void saveGuestRecord(const channel::GuestNetwork& guest);
    void copyGuestChoice(bool enabled, const std::string& message);
    std::optional<bool> radioOn() const;
    // Chooses "On" or "Off" without sending anything.
    void storeRadio(bool on);
    // The site survey window's view of the router's uplink: the Mode page and the pages offered.
    void matchUplink(Uplink uplink, bool usb);
    // The operation mode copy: sw_bridge as first taken (from `lastSwBridge` when none yet).
    uint32_t operationModeCopy(uint32_t lastSwBridge);

    kit::PageControl PageControlAdvanced{*this, {"PageControlAdvanced", {4, 4, 512, 308}}};
    kit::TabSheet TabSheetWirelessSetting{*this, "TabSheetWirelessSetting", PageControlAdvanced};
    kit::TabSheet TabSheetGuestApproval{*this, "TabSheetGuestApproval", PageControlAdvanced};
    kit::TabSheet TabSheetUserControl{*this, "TabSheetUserControl", PageControlAdvanced};
    kit::TabSheet TabSheetMacClone{*this, "TabSheetMacClone", PageControlAdvanced};
    kit::TabSheet TabSheetWirelessProfile{*this, "TabSheetWirelessProfile", PageControlAdvanced};
    kit::TabSheet TabSheetWAN{*this, "TabSheetWAN", PageControlAdvanced};
    kit::TabSheet TabSheetAdministration{*this, "TabSheetAdministration", PageControlAdvanced};
    kit::TabSheet TabSheetMode{*this, "TabSheetMode", PageControlAdvanced};

    // Wireless Setting: the private network. The labels on the left have room for a second line
    // below them where there is one (Spanish, Brazilian).
    kit::Label LabPrivateSSID{
        *this, {"LabPrivateSSID", {14, 14, 96, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabPrivateSSIDValue{
        *this,
        {"LabPrivateSSIDValue", {114, 14, 250, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Button btnEditPrivate{
        *this, {"btnEditPrivate", {420, 11, 60, 14}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabPassword{
        *this, {"LabPassword", {14, 30, 96, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabPasswordValue{
        *this,
        {"LabPasswordValue", {114, 30, 360, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabHidePrivateSSID{
        *this,
        {"LabHidePrivateSSID", {14, 50, 96, 18}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::GroupBox GroupBoxHidePrivateSSID{*this,
                                          {"GroupBoxHidePrivateSSID",
                                           {110, 42, 138, 22},
                                           kit::kAnchorLeft,
                                           &TabSheetWirelessSetting}};
    kit::RadioButton RBHidePrivateSSIDEnable{
        *this,
        {"RBHidePrivateSSIDEnable", {6, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxHidePrivateSSID}};
    kit::RadioButton RBHidePrivateSSIDDisable{
        *this,
        {"RBHidePrivateSSIDDisable", {70, 8, 64, 10}, kit::kAnchorLeft, &GroupBoxHidePrivateSSID}};

    // Wireless Setting: the guest network.
    kit::Label LabGuestSharing{
        *this, {"LabGuestSharing", {14, 86, 96, 18}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::GroupBox GroupBoxGuestSSID{
        *this,
        {"GroupBoxGuestSSID", {110, 78, 138, 22}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::RadioButton RBGuestSSIDEnable{
        *this, {"RBGuestSSIDEnable", {6, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxGuestSSID}};
    kit::RadioButton RBGuestSSIDDisable{
        *this, {"RBGuestSSIDDisable", {70, 8, 64, 10}, kit::kAnchorLeft, &GroupBoxGuestSSID}};
    kit::Button btnGuestSetting{
        *this, {"btnGuestSetting", {380, 83, 100, 14}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabGuestSSID{
        *this, {"LabGuestSSID", {14, 108, 96, 18}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabGuestSSIDValue{
        *this,
        {"LabGuestSSIDValue", {114, 108, 250, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Button btnEditGuest{
        *this, {"btnEditGuest", {420, 105, 60, 14}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::Label LabHideGuestSSID{
        *this, {"LabHideGuestSSID", {14, 128, 96, 18}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::GroupBox GroupBoxHideGuestSSID{
        *this,
        {"GroupBoxHideGuestSSID", {110, 120, 138, 22}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::RadioButton RBHideGuestSSIDEnable{
        *this, {"RBHideGuestSSIDEnable", {6, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxHideGuestSSID}};
    kit::RadioButton RBHideGuestSSIDDisable{
        *this,
        {"RBHideGuestSSIDDisable", {70, 8, 64, 10}, kit::kAnchorLeft, &GroupBoxHideGuestSSID}};
    kit::Label LabGuestSSIDAdvancedMsg{*this,
                                       {"LabGuestSSIDAdvancedMsg",
                                        {14, 150, 470, 30},
                                        kit::kAnchorLeft,
                                        &TabSheetWirelessSetting}};

    // Wireless Setting: the router's wireless signal (shown only over USB).
    kit::Label LabRadioControl{
        *this, {"LabRadioControl", {14, 200, 96, 18}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::GroupBox GroupBoxRadioControl{
        *this,
        {"GroupBoxRadioControl", {110, 192, 138, 22}, kit::kAnchorLeft, &TabSheetWirelessSetting}};
    kit::RadioButton RBRadioOn{
        *this, {"RBRadioOn", {6, 8, 60, 10}, kit::kAnchorLeft, &GroupBoxRadioControl}};
    kit::RadioButton RBRadioOff{
        *this, {"RBRadioOff", {70, 8, 64, 10}, kit::kAnchorLeft, &GroupBoxRadioControl}};
    kit::Label LabRadioControlMsg{
        *this,
        {"LabRadioControlMsg", {254, 200, 226, 10}, kit::kAnchorLeft, &TabSheetWirelessSetting}};

    GuestAccessPage guestAccessPage;
    GuestManagementPage guestManagementPage;
    MacClonePage macClonePage;
    WirelessProfilePage profilePage;
    WanPage wanPage;
    AdministrationPage administrationPage;
    ModePage modePage;

  private:
    const std::string& text(Msg entry) const { return catalogue_.text(entry); }
    // Worker side of the refreshes: each read, then its display posted to the UI thread.
    void fullRefresh();
    void refreshWirelessPage();
    void readPrivate();
    void readGuest(bool switches);
    void readWirelessSwitch(bool markKnown);
    void lockWirelessControls(bool locked, bool includeGuestSetting);

    // UI thread.
    void showPrivate(const channel::PrivateNetwork& network);
    void clearPrivate();
    void showGuestName(const std::string& ssid);
    void showGuest(const channel::GuestNetwork& guest, bool switches);
    void setGuestChoice(bool enabled);
    // The page's guest text: A+B when the guest network is on, else C.
    std::string guestPageText(bool enabled) const;
    std::string guestSharedText() const;
    void setRadio(bool on);
    // Radio buttons checked from code, with every click handler quiet.
    void checkQuietly(kit::RadioButton& button);
    void setPrivateHiddenBoxes(bool hidden);
    bool ensurePrivateKnown();
    bool ensureGuestKnown();
    void afterWirelessOff();
    void clearKnownFlags();
    void wirePages();

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    AdvancedHost& host_;
    bool busy_ = false;
    bool firstOpen_ = false;
    bool windowClosed_ = true;
    bool privateKnown_ = false;
    bool guestKnown_ = false;
    bool wirelessKnown_ = false;
    bool privateHidden_ = false;
    bool guestHidden_ = false;
    bool wirelessOn_ = false;
    channel::PrivateNetwork privateSnapshot_;
    channel::GuestNetwork guestSnapshot_;
    std::optional<uint32_t> operationMode_;
};

} // namespace ui
