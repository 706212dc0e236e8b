// The Wireless Profile page and the profile edit dialog, headless, against routersim over real
// HTTP: what Apply sends is what the router lists afterwards, in the same order and with the
// names as typed, and a profile corrected in modify mode is stored by the router.
#include "SimAdmin.h"
#include "SimChannel.h"
#include "channel/Channel.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/PageControl.h"
#include "ui/advanced/pages/ProfileRows.h"
#include "ui/advanced/pages/WirelessProfilePage.h"
#include "ui/edits/WirelessProfileEdit.h"

#include <gtest/gtest.h>

namespace {

using ui::Msg;

// The utility around the page and the dialog: every question is answered Yes and every
// message is kept.
class UtilityHost : public ui::WirelessProfilePageHost, public ui::WirelessProfileEditHost {
  public:
    void showApplyProgress() override {}
    void closeProgress() override {}
    // Every message key is kept. Error18 is answered by deleting the selected row and Error28 by
    // confirming the retry; this is how each question gets its Yes.
    void showMessage(Msg entry, int) override {
        messages.push_back(ui::MessageCatalogue::key(entry));
        if (entry == Msg::Mesg2_Error18) page->deleteSelectedRow();
        if (entry == Msg::Mesg2_Error28) retryConfirmed = true;
    }
    void log(const std::string&) override {}
    bool routerOnUsb() override { return false; }
    void setNotificationTimer(bool) override {}
    void setSurveyStateTimer(bool) override {}
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override {}
    // Hands the question to the real dialog. page and dialog are set by the fixture only after
    // both exist, so nothing may reach this earlier.
    std::optional<channel::Profile> editProfile(const std::optional<channel::Profile>& current,
                                                std::vector<std::string> otherSsids) override {
        return dialog->askForProfile(current, std::move(otherSsids));
    }
    // Returned by reference so the page can read and reset the flag that showMessage sets.
    bool& retryProfilesConfirmed() override { return retryConfirmed; }
    void offerProfileImport(Msg) override {}
    bool handOverComputerProfiles() override { return false; }
    void showConnecting(const std::string&) override {}
    void closeConnecting() override {}
    // The SSID goes into messages, so a failed join shows up in the same list as the message keys.
    void showCouldNotConnect(const std::string& ssid) override { messages.push_back(ssid); }
    // Marks the page stale so its next activation rereads the router's list.
    void profilesChanged() override { page->markStale(); }

    ui::WirelessProfilePage* page = nullptr;
    ui::TFormWirelessProfileEdit* dialog = nullptr;
    bool retryConfirmed = false;
    std::vector<std::string> messages;
};

// Two tab sheets sit under one page control, so switching from one to the other activates the
// profile page afresh.
class AdvancedForm : public kit::Form {
  public:
    AdvancedForm() : kit::Form("TFormAdvanced") {}
    kit::PageControl PageControlAdvanced{*this, {"PageControlAdvanced", {0, 0, 520, 315}}};
    kit::TabSheet TabSheetWirelessSetting{*this, "TabSheetWirelessSetting", PageControlAdvanced};
    kit::TabSheet TabSheetWirelessProfile{*this, "TabSheetWirelessProfile", PageControlAdvanced};
};

class ProfilesAgainstSimTest : public ::testing::Test {
  protected:
    // The dialog and the page are built first and only then handed to utility, which needs both
    // pointers before any Add, Remove or edit reaches it.
    ProfilesAgainstSimTest() : admin(sim) {
        channel = simChannel(host, sim);
        dialog = std::make_unique<ui::TFormWirelessProfileEdit>(*channel, utility);
        page = std::make_unique<ui::WirelessProfilePage>(form.TabSheetWirelessProfile, *channel,
                                                         catalogue, utility, flags);
        utility.page = page.get();
        utility.dialog = dialog.get();
    }
    // The page is destroyed explicitly while the headless backend is still in place; the remaining
    // members go after this body.
    ~ProfilesAgainstSimTest() override {
        page.reset();
        kit::headless().reset();
    }

    // Reads the router's list again, as a later visit to the page does.
    void readList() {
        // Marking the page stale, then switching away and back, makes the page read the list
        // again. waitForWorkers must succeed within 10000, and processMessages applies what the
        // read brought back.
        page->markStale();
        form.PageControlAdvanced.setActivePage(&form.TabSheetWirelessSetting);
        form.PageControlAdvanced.setActivePage(&form.TabSheetWirelessProfile);
        ASSERT_TRUE(kit::waitForWorkers(10000));
        kit::processMessages();
    }
    // Cell texts of one column, row by row, in the list's current order.
    std::vector<std::string> column(int column) const {
        std::vector<std::string> cells;
        for (int i = 0; i < page->ListViewWirelessProfile.count(); ++i)
            cells.push_back(page->ListViewWirelessProfile.cellText(i, column));
        return cells;
    }
    void removeAll() {
        // Each pass removes row 0 through the Error18 answer in showMessage. If a pass did not
        // shrink the list, the loop would not end.
        while (page->ListViewWirelessProfile.count() > 0) {
            page->ListViewWirelessProfile.selectOnly(0);
            page->btnRemove.click();
        }
    }
    void add(const std::string& ssid, int authen, int encrypt, const std::string& key) {
        // The page opens the dialog modally, and the headless backend runs this handler at that
        // moment. The handler fills the fields as a user would and presses OK; each add replaces
        // it.
        kit::headless().onModal = [&](kit::Form&) {
            dialog->EdtNewSSID.setText(ssid);
            dialog->cbAuthen.select(authen);
            dialog->cbEncrypt.select(encrypt);
            dialog->EdtNewPassword.setText(key);
            dialog->btnOKClick();
        };
        page->btnAdd.click();
    }

    RouterSimProcess sim;
    SimAdmin admin;
    SimChannelHost host;
    UtilityHost utility;
    ui::MessageCatalogue catalogue;
    ui::AdvancedFlags flags;
    AdvancedForm form;
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<ui::TFormWirelessProfileEdit> dialog;
    std::unique_ptr<ui::WirelessProfilePage> page;
};

TEST_F(ProfilesAgainstSimTest, TheAppliedListIsWhatTheRouterListsAfterwards) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg=")); // "12345678"
    readList();
    removeAll();
    // Authentication index 3 with encryption 0 reads back as WPA2-PSK; index 0 reads back as
    // Unsecured.
    add("Home", 3, 0, "homekey12");
    add("Tom & Jerry", 0, 0, "");
    // The second row is moved up before Apply, and the list read back must keep the page's order.
    page->ListViewWirelessProfile.selectOnly(1);
    page->btnMoveup.click();
    page->btnApply.click();
    // back() is checked because earlier steps may also have left messages.
    EXPECT_EQ(utility.messages.back(), "Mesg2_Success1");

    readList();
    EXPECT_EQ(column(ui::kSsidColumn), (std::vector<std::string>{"Home", "Tom & Jerry"}));
    EXPECT_EQ(column(ui::kSecurityColumn), (std::vector<std::string>{"WPA2-PSK", "Unsecured"}));
    EXPECT_EQ(column(ui::kKeyColumn), (std::vector<std::string>{"homekey12", ""}));

    removeAll();
    page->btnApply.click();
    readList();
    EXPECT_EQ(page->ListViewWirelessProfile.count(), 0) << "a count of 0 empties the list";
}

TEST_F(ProfilesAgainstSimTest, AProfileCorrectedInModifyModeIsStoredAndJoined) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg="));
    // Modify mode on an open profile. The test then picks authentication 2 and types a key, as a
    // user correcting it would.
    dialog->prepareModify(channel::NetworkKey{"Corner Cafe", 1, 0, "", 0});
    dialog->showKeepingSsid();
    dialog->cbAuthen.select(2);
    dialog->PasswordEdtNewPassword.setText("cornerkey1");
    // Cleared so the log holds only what OK sends: two requests, the second of them the join.
    admin.clearRequests();
    dialog->btnOKClick();
    EXPECT_EQ(utility.messages, std::vector<std::string>{"Mesg2_Success1"});
    const auto requests = admin.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(SimAdmin::bytes(requests[1]["target"]).find("action_mode=wlc_connect"),
              std::string::npos);

    readList();
    const std::vector<std::string> ssids = column(ui::kSsidColumn);
    // The row is found by SSID, since the router's list also holds other profiles.
    const auto at = std::find(ssids.begin(), ssids.end(), "Corner Cafe");
    ASSERT_NE(at, ssids.end());
    const int row = static_cast<int>(at - ssids.begin());
    // The router stores its own codes, 3 and 4, rather than the index 2 chosen in the combo box.
    EXPECT_EQ(page->ListViewWirelessProfile.cellText(row, ui::kAuthColumn), "3");
    EXPECT_EQ(page->ListViewWirelessProfile.cellText(row, ui::kEncryptColumn), "4");
    EXPECT_EQ(page->ListViewWirelessProfile.cellText(row, ui::kKeyColumn), "cornerkey1");
}

} // namespace
