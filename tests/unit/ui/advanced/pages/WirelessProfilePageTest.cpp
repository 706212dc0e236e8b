/*
 * Tests the wireless-profile page of the advanced window without a real screen. A scripted HTTP
 * handler plays the router: it answers get_conprofile with the text in routerList and every other
 * action with an empty OK, fails either with 503 when readWorks or setWorks is false, and counts
 * each action in `sent`. FakePageHost records what the page asks of its host and routes Add and
 * Edit through the real edit dialog. Each test scripts the user's typing with inDialog before
 * clicking. It then shows the page by switching sheets, lets the read finish, and checks the list
 * cells, recorded messages and request bodies.
 */
#include "ui/advanced/pages/WirelessProfilePage.h"
#include "ChannelFixture.h"
#include "edits/FakeProfileEditHost.h"
#include "kit/EventLoop.h"
#include "ui/advanced/pages/ProfileRows.h"
#include "ui/notices/Mesg2.h"

#include <functional>
#include <map>

namespace {

using namespace ui;
using platform::ScriptedHttp;

// The advanced settings window as far as the page sees it: a page control with the page's sheet
// and one other.
class TestAdvancedForm : public kit::Form {
  public:
    TestAdvancedForm() : kit::Form("TFormAdvanced") { declareClientSize(520, 315); }
    kit::PageControl PageControlAdvanced{*this, {"PageControlAdvanced", {0, 0, 520, 315}}};
    // The page needs a second sheet so showPage can switch away and back, which makes the profile
    // sheet's activation a real change each time.
    kit::TabSheet TabSheetWirelessSetting{*this, "TabSheetWirelessSetting", PageControlAdvanced};
    kit::TabSheet TabSheetWirelessProfile{*this, "TabSheetWirelessProfile", PageControlAdvanced};
};

// Appends its own "log …" and survey-timer entries to the inherited events list. Flags and
// counters let each test steer and observe the page.
class FakePageHost : public FakeSettingsChangeHost<WirelessProfilePageHost> {
  public:
    explicit FakePageHost(TFormWirelessProfileEdit& dialog) : dialog_(dialog) {}

    void log(const std::string& line) override { events.push_back("log " + line); }
    bool routerOnUsb() override { return onUsb; }
    void setNotificationTimer(bool enabled) override { notificationTimer = enabled; }
    void setSurveyStateTimer(bool enabled) override {
        surveyTimer = enabled;
        events.push_back(enabled ? "survey timer on" : "survey timer off");
    }
    bool guestPromptChosen() override { return promptChosen; }
    void reapplyLanguageCharset() override { ++charsetRuns; }
    // Each Add or Edit open is counted. For Add, `current` is empty. otherSsids feeds the dialog's
    // duplicate check shown in the duplicate-SSID test.
    std::optional<channel::Profile> editProfile(const std::optional<channel::Profile>& current,
                                                std::vector<std::string> otherSsids) override {
        ++dialogsOpened;
        return dialog_.askForProfile(current, std::move(otherSsids));
    }
    // Handed out by reference, so the page sees the answer that showMessage writes when
    // Mesg2_Error28 is shown.
    bool& retryProfilesConfirmed() override { return retryConfirmed; }
    // Records the question's catalogue key and that the offer came from the advanced window.
    void offerProfileImport(Msg question) override {
        importFromAdvancedWindow = true;
        questions.push_back(MessageCatalogue::key(question));
    }
    // Returning false makes the page report Mesg2_Fail1 and skip the re-read.
    bool handOverComputerProfiles() override {
        ++handOvers;
        return handOverWorks;
    }
    // The message dialog's Yes and No, as the utility wires them.
    void showMessage(Msg entry, int kind) override {
        FakeSettingsChangeHost::showMessage(entry, kind);
        // The Yes/No answer to Mesg2_Error28 lands where retryProfilesConfirmed points, before the
        // page reads it.
        if (entry == Msg::Mesg2_Error28) retryConfirmed = answerYes;
        // Yes to Mesg2_Error18 deletes the row inside the same click, through the callback the
        // fixture wires to deleteSelectedRow.
        if (entry == Msg::Mesg2_Error18 && answerYes) onRemoveYes();
    }

    // True means Apply asks no question and import uses Mesg2_Error25; false gives Mesg2_Error28
    // and Mesg2_Error29.
    bool onUsb = true;
    // Only when true does the notification timer run again after a read or a declined Apply.
    bool promptChosen = true;
    bool notificationTimer = true;
    bool surveyTimer = true;
    int charsetRuns = 0;
    int dialogsOpened = 0;
    bool retryConfirmed = false;
    // Answer given to both the Mesg2_Error28 and Mesg2_Error18 questions.
    bool answerYes = true;
    bool importFromAdvancedWindow = false;
    std::vector<std::string> questions;
    int handOvers = 0;
    bool handOverWorks = true;
    std::function<void()> onRemoveYes;

  private:
    // The fixture declares the dialog before pageHost, so it is built first and destroyed last.
    TFormWirelessProfileEdit& dialog_;
};

// One profile per line in list order, which becomes priority 1 to 5. The Cafe line has five fields
// and no key, and its row shows an empty key cell.
const char* const kStoredProfiles = "Home,2,4,homekey12,0,0\n"
                                    "Cafe,1,0,1,1\n"
                                    "Shop,0,1,abcde,2,0\n"
                                    "Corp,8,4,corpkey1,0,0\n"
                                    "Auto,6,4,autokey1,0,0\n";

// Members are initialised in declaration order, so catalogue, flags, form, editHost and dialog
// exist before pageHost and page, which hold references to them.
class WirelessProfilePageTest : public ChannelTest {
  protected:
    WirelessProfilePageTest()
        : dialog(channel, editHost), pageHost(dialog),
          page(form.TabSheetWirelessProfile, channel, catalogue, pageHost, flags) {
        // Set here because the page is only complete once the member initialisers have run.
        pageHost.onRemoveYes = [this] { page.deleteSelectedRow(); };
        http.setHandler([this](const platform::HttpRequest& request) {
            const std::string text = commandText(request);
            // 12 is the length of "action_mode=". For
            // "...?action_mode=set_conprofile&con_profile_count=5" this yields "set_conprofile".
            // With no '&' after it, find gives npos and substr takes the rest.
            const size_t at = text.find("action_mode=") + 12;
            const std::string action = text.substr(at, text.find('&', at) - at);
            ++sent[action];
            // The read answers with the current routerList, so a test may change it before any
            // show or import.
            if (action == "get_conprofile")
                return readWorks ? ScriptedHttp::ok(routerList) : ScriptedHttp::status(503, "Busy");
            return setWorks ? ScriptedHttp::ok("") : ScriptedHttp::status(503, "Busy");
        });
    }

    // Shows the page (from the other one) and lets its read end.
    void showPage() {
        // Activating the other sheet first turns the second call into a real switch to the profile
        // sheet even when it was already active.
        form.PageControlAdvanced.setActivePage(&form.TabSheetWirelessSetting);
        form.PageControlAdvanced.setActivePage(&form.TabSheetWirelessProfile);
        // Waits for background work such as the read, then delivers its posted results so the list
        // is filled before the test looks.
        kit::waitForWorkers();
        kit::processMessages();
    }

    // Gives one column's cell text for every row, top to bottom.
    std::vector<std::string> column(int column) const {
        std::vector<std::string> cells;
        for (int i = 0; i < list().count(); ++i)
            cells.push_back(list().cellText(i, column));
        return cells;
    }
    std::vector<std::string> row(int index) const {
        std::vector<std::string> cells;
        // Eight cells, matching the eight columns the first test asserts.
        for (int c = 0; c < 8; ++c)
            cells.push_back(list().cellText(index, c));
        return cells;
    }
    const kit::ListView& list() const { return page.ListViewWirelessProfile; }

    // The user in the open dialog: `play` types, then OK is clicked; a refused OK is cancelled.
    void inDialog(const std::function<void()>& play) {
        // Runs when the dialog opens modally. A refused OK leaves modalResult at mrNone, so Cancel
        // closes it and the page's modal call returns.
        kit::headless().onModal = [this, play](kit::Form&) {
            play();
            dialog.btnOKClick();
            if (dialog.modalResult() == kit::mrNone) dialog.btnCancelClick();
        };
    }

    // Scans newest first and returns the latest set_conprofile command text. Returns an empty
    // string when none was sent.
    std::string lastSetBody() const {
        const auto requests = http.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (commandText(*it).find("set_conprofile") != std::string::npos)
                return commandText(*it);
        return {};
    }

    std::string routerList = kStoredProfiles;
    bool readWorks = true;
    bool setWorks = true;
    // Requests seen per action_mode value, for example sent["get_conprofile"].
    std::map<std::string, int> sent;
    MessageCatalogue catalogue;
    AdvancedFlags flags;
    TestAdvancedForm form;
    FakeProfileEditHost editHost;
    TFormWirelessProfileEdit dialog;
    FakePageHost pageHost;
    WirelessProfilePage page;
};

// Every Apply body starts with this, followed by the count and per-row fields.
const std::string kSet = "http://router.test/utilityRequest.cgi?action_mode=set_conprofile";

TEST_F(WirelessProfilePageTest, ShowReadsTheListOnceWithTheTimersStoppedAndFillsIt) {
    // With the guest prompt not chosen, the notification timer must stay off after the read.
    pageHost.promptChosen = false;
    showPage();
    EXPECT_EQ(sent["get_conprofile"], 1);
    EXPECT_EQ(column(kPriorityColumn), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(kSecurityColumn),
              (std::vector<std::string>{"WPA2-PSK", "Unsecured", "WEP", "WPA2", "Unknown"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"3", "Shop", "WEP", "0", "1", "abcde", "2", "0"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"2", "Cafe", "Unsecured", "1", "0", "", "1", "1"}));
    ASSERT_EQ(list().columns().size(), 8u);
    // Columns 3 to 7 hold the codes and key but have zero width. Only priority, SSID and security
    // show.
    for (size_t c = 3; c < 8; ++c)
        EXPECT_EQ(list().columns()[c].width, 0);
    // The survey timer is stopped for the read and restarted after it, exactly once each.
    EXPECT_EQ(pageHost.events, (std::vector<std::string>{"survey timer off", "survey timer on"}));
    EXPECT_FALSE(pageHost.notificationTimer) << "runs again only with the guest prompt chosen";
    EXPECT_EQ(kit::busyCount(), 0);

    // A second show without markStale must not read again.
    showPage();
    EXPECT_EQ(sent["get_conprofile"], 1) << "known profiles are not read again";
    page.markStale();
    pageHost.promptChosen = true;
    showPage();
    EXPECT_EQ(sent["get_conprofile"], 2);
    EXPECT_TRUE(pageHost.notificationTimer);
    EXPECT_EQ(list().count(), 5);

    // After windowClosed, a show during a full refresh is skipped entirely.
    page.windowClosed();
    flags.fullRefreshRunning = true;
    showPage();
    EXPECT_EQ(sent["get_conprofile"], 2) << "nothing while the full refresh runs";
}

TEST_F(WirelessProfilePageTest, AFailedReadLeavesTheListEmptyAndTheNextShowTriesAgain) {
    showPage();
    readWorks = false;
    page.markStale();
    // The failed read is the second request. The next show reads again without another markStale,
    // making three.
    showPage();
    EXPECT_EQ(list().count(), 0);
    EXPECT_TRUE(pageHost.surveyTimer);
    readWorks = true;
    showPage();
    EXPECT_EQ(sent["get_conprofile"], 3);
    EXPECT_EQ(list().count(), 5);
    // After a successful read the unread label hides and the list shows again.
    EXPECT_FALSE(page.LabProfilesUnread.visible());
    EXPECT_TRUE(list().visible());
}

// Over USB no question is asked: an Apply of a list never read would wipe the router's profiles.
TEST_F(WirelessProfilePageTest, ApplyOfAListNeverReadIsRefusedAndSendsNothing) {
    readWorks = false;
    showPage();
    // A failed first read hides the list and shows the unread label, with the caption from the
    // catalogue.
    EXPECT_TRUE(page.LabProfilesUnread.visible());
    EXPECT_FALSE(list().visible());
    EXPECT_EQ(page.LabProfilesUnread.caption(), "Could not connect to QX-410ZKP.");
    // Refused with Mesg2_Error9 instead of sending a zero-count list.
    page.btnApply.click();
    EXPECT_EQ(sent["set_conprofile"], 0);
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Error9"});
    EXPECT_EQ(kit::busyCount(), 0);
}

TEST_F(WirelessProfilePageTest, AddAtTenProfilesRefusesWithoutOpeningTheDialog) {
    routerList.clear();
    // Builds ten five-field profiles, "Net0,1,0,1,0" to "Net9,1,0,1,0". Ten is the count at which
    // Add refuses.
    for (int i = 0; i < 10; ++i)
        routerList += "Net" + std::to_string(i) + ",1,0,1,0\n";
    showPage();
    ASSERT_EQ(list().count(), 10);
    page.btnAdd.click();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Error26"});
    EXPECT_EQ(pageHost.kinds, std::vector<int>{kMessageError});
    EXPECT_EQ(pageHost.dialogsOpened, 0);
    EXPECT_EQ(list().count(), 10);
}

TEST_F(WirelessProfilePageTest, AddPutsTheNewProfileFirstWithTheCodesOfItsMethod) {
    // Each case picks combo indexes for authentication and encryption plus a key, and gives the
    // full row the new profile should get.
    const struct {
        int authen;
        int encrypt;
        const char* key;
        std::vector<std::string> row;
    } rows[] = {
        {0, 0, "", {"1", "N", "Unsecured", "1", "0", "", "1", "1"}},
        {0, 1, "abcde", {"1", "N", "WEP", "1", "1", "abcde", "1", "1"}},
        {1, 1, "abcdefghijklm", {"1", "N", "WEP", "0", "2", "abcdefghijklm", "1", "1"}},
        {2, 1, "passphrase", {"1", "N", "WPA-PSK", "3", "3", "passphrase", "1", "1"}},
        {3, 0, "passphrase", {"1", "N", "WPA2-PSK", "2", "4", "passphrase", "1", "1"}},
    };
    showPage();
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.authen) + "/" + std::to_string(r.encrypt));
        // Each case starts from one old row. The new profile must land at index 0 and push the old
        // row to priority 2.
        page.ListViewWirelessProfile.clear();
        page.ListViewWirelessProfile.addItem(
            kit::ListItem{"1", {"Old", "WEP", "1", "1", "abcde", "1", "0"}});
        inDialog([&] {
            // Add opens an empty dialog with Open System and the key hidden.
            EXPECT_TRUE(dialog.EdtNewSSID.text().empty());
            EXPECT_EQ(dialog.cbAuthen.text(), "Open System");
            EXPECT_FALSE(dialog.RBHideChar.checked());
            dialog.EdtNewSSID.setText("N");
            dialog.cbAuthen.select(r.authen);
            dialog.cbEncrypt.select(r.encrypt);
            dialog.EdtNewPassword.setText(r.key);
        });
        page.btnAdd.click();
        EXPECT_EQ(row(0), r.row);
        EXPECT_EQ(row(1)[kPriorityColumn], "2");
        EXPECT_EQ(list().selectedIndex(), 0);
    }
    EXPECT_EQ(sent["set_conprofile"], 0) << "nothing is sent before Apply";
}

TEST_F(WirelessProfilePageTest, EditingTheThirdProfileMakesItPriorityOne) {
    showPage();
    inDialog([&] {
        EXPECT_EQ(dialog.EdtNewSSID.text(), "Shop");
        EXPECT_EQ(dialog.cbAuthen.text(), "Shared Key");
        EXPECT_EQ(dialog.cbKeyIndex.text(), "2");
        dialog.PasswordEdtNewPassword.setText("fghij");
    });
    // Double-clicking Shop at row 2 opens Edit prefilled from that row. After OK, Shop moves to
    // the top, the others keep their order below it, and priorities renumber 1 to 5.
    page.ListViewWirelessProfile.dblClickItem(2);
    EXPECT_EQ(pageHost.dialogsOpened, 1);
    EXPECT_EQ(column(kSsidColumn),
              (std::vector<std::string>{"Shop", "Home", "Cafe", "Corp", "Auto"}));
    EXPECT_EQ(column(kPriorityColumn), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(row(0), (std::vector<std::string>{"1", "Shop", "WEP", "0", "1", "fghij", "2", "1"}));
    EXPECT_EQ(list().selectedIndex(), 0);
}

TEST_F(WirelessProfilePageTest, AnSsidOfAnotherRowIsRefusedWithTheDialogOpen) {
    showPage();
    bool openAfterRefusal = false;
    // A hand-written modal hook, so the test can observe that the dialog stays open after a
    // refused OK before cancelling it.
    kit::headless().onModal = [&](kit::Form&) {
        dialog.EdtNewSSID.setText("Cafe");
        dialog.btnOKClick();
        openAfterRefusal = dialog.visible() && dialog.modalResult() == kit::mrNone;
        dialog.btnCancelClick();
    };
    page.btnAdd.click();
    EXPECT_TRUE(openAfterRefusal);
    // The refusal is reported by the dialog's own host, not the page host.
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Error20"});
    EXPECT_EQ(list().count(), 5);

    // The edited row's own SSID is not a duplicate.
    editHost.messages.clear();
    page.ListViewWirelessProfile.selectOnly(1);
    // OK with Cafe unchanged must be accepted because its own SSID is excluded. The edited row
    // then moves to the top.
    inDialog([] {});
    page.btnEdit.click();
    EXPECT_TRUE(editHost.messages.empty());
    EXPECT_EQ(column(kSsidColumn)[0], "Cafe");
}

TEST_F(WirelessProfilePageTest, MovesShiftTheSelectedRowAndDoNothingAtTheEnds) {
    showPage();
    // With nothing selected, a move reports Mesg2_Error19.
    page.btnMoveup.click();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Error19"});
    pageHost.messages.clear();

    // Up on the top row and Down on the bottom row change nothing and show no message.
    page.ListViewWirelessProfile.selectOnly(0);
    page.btnMoveup.click();
    page.ListViewWirelessProfile.selectOnly(4);
    page.btnMovedown.click();
    EXPECT_EQ(column(kSsidColumn),
              (std::vector<std::string>{"Home", "Cafe", "Shop", "Corp", "Auto"}));
    EXPECT_TRUE(pageHost.messages.empty());

    // Trace: Cafe moves down twice (Home Shop Corp Cafe Auto). Then Auto at row 4 moves up, giving
    // Home Shop Corp Auto Cafe with the selection following to row 3.
    page.ListViewWirelessProfile.selectOnly(1);
    page.btnMovedown.click();
    EXPECT_EQ(list().selectedIndex(), 2);
    page.btnMovedown.click();
    page.ListViewWirelessProfile.selectOnly(4);
    page.btnMoveup.click();
    EXPECT_EQ(column(kSsidColumn),
              (std::vector<std::string>{"Home", "Shop", "Corp", "Auto", "Cafe"}));
    EXPECT_EQ(column(kPriorityColumn), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(list().selectedIndex(), 3);
}

// A right click opens the list's menu with what applies to the row under it; its entries do
// what the buttons do.
TEST_F(WirelessProfilePageTest, TheContextMenuOffersTheRowCommandsThatApply) {
    showPage();
    kit::PopupMenu& menu = page.PopupMenuWirelessProfile;
    const auto offered = [&](int row) {
        page.ListViewWirelessProfile.selectOnly(row);
        EXPECT_TRUE(page.ListViewWirelessProfile.contextPopup(40, 50));
        std::string entries;
        for (kit::MenuItem* item :
             {&page.MenuRemove, &page.MenuMoveUp, &page.MenuMoveDown, &page.MenuProperties})
            entries += item->enabled() ? "1" : "0";
        return entries;
    };
    struct Case {
        int row;
        const char* removeUpDownProperties;
    };
    // Row -1 means no selection and disables everything. The top row loses Move Up and the bottom
    // row loses Move Down.
    for (const Case& c : {Case{-1, "0000"}, {0, "1011"}, {2, "1111"}, {4, "1101"}}) {
        EXPECT_EQ(offered(c.row), c.removeUpDownProperties) << "row " << c.row;
        EXPECT_TRUE(menu.isOpen());
        menu.closePopup();
    }
    // The headless platform records each popup; the last one must be this menu.
    ASSERT_FALSE(kit::headless().popups().empty());
    EXPECT_EQ(kit::headless().popups().back().menu, &menu);

    offered(1);
    // Moves Cafe from row 1 to row 2 like the button, and the selection follows.
    EXPECT_TRUE(menu.pick(page.MenuMoveDown));
    EXPECT_EQ(column(kSsidColumn),
              (std::vector<std::string>{"Home", "Shop", "Cafe", "Corp", "Auto"}));
    EXPECT_EQ(list().selectedIndex(), 2);
    offered(2);
    EXPECT_TRUE(menu.pick(page.MenuMoveUp));
    EXPECT_EQ(list().selectedIndex(), 1);

    pageHost.answerYes = true;
    // Removing the top row (Home) with Yes goes through the same question as the Remove button.
    offered(0);
    EXPECT_TRUE(menu.pick(page.MenuRemove));
    EXPECT_EQ(pageHost.messages.back(), "Mesg2_Error18");
    EXPECT_EQ(column(kSsidColumn), (std::vector<std::string>{"Cafe", "Shop", "Corp", "Auto"}));

    // Properties is Edit: the dialog opens on the row.
    bool edited = false;
    inDialog([&] { edited = dialog.EdtNewSSID.text() == "Shop"; });
    // Row 1 is now Shop, so Properties must open the dialog on Shop.
    offered(1);
    EXPECT_TRUE(menu.pick(page.MenuProperties));
    EXPECT_TRUE(edited);
    EXPECT_EQ(sent["set_conprofile"], 0);

    // A disabled list opens nothing.
    page.ListViewWirelessProfile.setEnabled(false);
    EXPECT_FALSE(page.ListViewWirelessProfile.contextPopup(40, 50));
}

TEST_F(WirelessProfilePageTest, RemoveAsksFirstAndOnlyYesDeletesTheRow) {
    showPage();
    page.btnRemove.click();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Error19"});

    page.ListViewWirelessProfile.selectOnly(1);
    // No to Mesg2_Error18 leaves all five rows.
    pageHost.answerYes = false;
    page.btnRemove.click();
    EXPECT_EQ(pageHost.messages.back(), "Mesg2_Error18");
    EXPECT_EQ(pageHost.kinds.back(), kMessageQuestion);
    EXPECT_EQ(list().count(), 5);

    pageHost.answerYes = true;
    page.btnRemove.click();
    // Yes deletes Cafe and the remaining rows renumber 1 to 4. Nothing is sent until Apply.
    EXPECT_EQ(column(kSsidColumn), (std::vector<std::string>{"Home", "Shop", "Corp", "Auto"}));
    EXPECT_EQ(column(kPriorityColumn), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(sent["set_conprofile"], 0);
}

TEST_F(WirelessProfilePageTest, ApplySendsEveryRowInOrderAndAnEmptyListAsCountZero) {
    showPage();
    // Moves Auto above Corp, so the body must list Auto as con4 and Corp as con5.
    page.ListViewWirelessProfile.selectOnly(4);
    page.btnMoveup.click();
    page.btnApply.click();
    // The conN index is the row's priority. Each profile is the four code columns joined with
    // commas, and Cafe's empty key is still sent as con2_key=.
    EXPECT_EQ(lastSetBody(), kSet + "&con_profile_count=5"
                                    "&con1_ssid=Home&con1_key=homekey12&con1_profile=2,4,0,0"
                                    "&con2_ssid=Cafe&con2_key=&con2_profile=1,0,1,1"
                                    "&con3_ssid=Shop&con3_key=abcde&con3_profile=0,1,2,0"
                                    "&con4_ssid=Auto&con4_key=autokey1&con4_profile=6,4,0,0"
                                    "&con5_ssid=Corp&con5_key=corpkey1&con5_profile=8,4,0,0");
    EXPECT_TRUE(pageHost.retryConfirmed) << "on USB the link stays up: no question";
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Success1"});

    // An empty list still sends an explicit count of zero. The 503 answer is reported as
    // Mesg2_Fail1.
    page.ListViewWirelessProfile.clear();
    setWorks = false;
    page.btnApply.click();
    EXPECT_EQ(lastSetBody(), kSet + "&con_profile_count=0");
    EXPECT_EQ(pageHost.messages.back(), "Mesg2_Fail1");
    EXPECT_EQ(sent["get_conprofile"], 1) << "the list is not read again after Apply";
    EXPECT_EQ(kit::busyCount(), 0);
}

TEST_F(WirelessProfilePageTest, NoToTheApplyQuestionSendsNothingAndRestartsBothTimers) {
    showPage();
    // Off USB, Apply asks Mesg2_Error28 first.
    pageHost.onUsb = false;
    pageHost.answerYes = false;
    pageHost.events.clear();
    page.btnApply.click();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Error28"});
    EXPECT_EQ(sent["set_conprofile"], 0);
    // Expected order: survey timer stopped, click logged, two progress closes, then survey timer
    // restarted.
    EXPECT_EQ(pageHost.events,
              (std::vector<std::string>{"survey timer off", "log ConProfileClick",
                                        "progress closed", "progress closed", "survey timer on"}));
    // Restarted because promptChosen defaults to true.
    EXPECT_TRUE(pageHost.notificationTimer);
    EXPECT_EQ(kit::busyCount(), 0);

    pageHost.answerYes = true;
    page.btnApply.click();
    EXPECT_EQ(sent["set_conprofile"], 1);
}

TEST_F(WirelessProfilePageTest, AnAmpersandIsKeptAsTypedThroughAddEditAndApply) {
    // An empty router list makes the added profile the only row.
    routerList.clear();
    showPage();
    inDialog([&] { dialog.EdtNewSSID.setText("Tom & Jerry"); });
    page.btnAdd.click();
    EXPECT_EQ(column(kSsidColumn), std::vector<std::string>{"Tom & Jerry"});
    inDialog([&] {
        EXPECT_EQ(dialog.EdtNewSSID.text(), "Tom & Jerry");
        dialog.EdtNewSSID.setText("Tom && Jerry");
    });
    page.btnEdit.click();
    EXPECT_EQ(column(kSsidColumn), std::vector<std::string>{"Tom && Jerry"});
    page.btnApply.click();
    // The body encodes the SSID, with spaces as %20 and each & as %26, so both ampersands survive.
    EXPECT_EQ(lastSetBody(), kSet + "&con_profile_count=1&con1_ssid=Tom%20%26%26%20Jerry&con1_key="
                                    "&con1_profile=1,0,1,1");
}

TEST_F(WirelessProfilePageTest, ImportAsksByTheLinkAndReportsWhatTheRouterAnswered) {
    showPage();
    // On USB the offer uses Mesg2_Error25; off USB it uses Mesg2_Error29.
    page.btnImportProfiles.click();
    pageHost.onUsb = false;
    page.btnImportProfiles.click();
    EXPECT_EQ(pageHost.questions, (std::vector<std::string>{"Mesg2_Error25", "Mesg2_Error29"}));
    EXPECT_TRUE(pageHost.importFromAdvancedWindow);

    pageHost.handOverWorks = false;
    // importConfirmed runs the hand-over and importFinished reports its outcome. A failed
    // hand-over shows Mesg2_Fail1 as an error and does not read the list again.
    page.importConfirmed();
    page.importFinished();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(pageHost.kinds, std::vector<int>{kMessageError});
    kit::waitForWorkers();
    EXPECT_EQ(sent["get_conprofile"], 1) << "the router's list did not change";

    pageHost.handOverWorks = true;
    // A successful hand-over re-reads the list, which now holds a sixth profile, so get_conprofile
    // reaches two.
    routerList += "Imported,3,4,imported1,0,0\n";
    page.importConfirmed();
    page.importFinished();
    kit::waitForWorkers();
    kit::processMessages();
    EXPECT_EQ(pageHost.messages.back(), "Mesg2_Success1");
    EXPECT_EQ(sent["get_conprofile"], 2);
    EXPECT_EQ(list().count(), 6);
}

} // namespace
