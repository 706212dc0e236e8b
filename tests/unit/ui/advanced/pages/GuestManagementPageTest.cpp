/*
 * Tests the guest management page, which reads the router's guest list with get_usercontrol and
 * sorts it by code into three list views (0 into list 1, 1 into list 2, 2 into list 3; the guest
 * with code 5 appears in none). Its Approve, Block and Delete buttons send the ticked rows of the
 * current sub-page with set_usercontrol in batches and then read the lists again. GuestListRouter
 * keeps its guests between requests and applies each set, so that second read shows where the
 * guests moved. The tests also cover when a show rereads the lists, how presses and keyboard
 * selection tick rows, and which buttons each sub-page enables.
 */
#include "ui/advanced/pages/GuestManagementPage.h"
#include "advanced/AdvancedPageFixture.h"
#include "advanced/FakeAdvancedPageHost.h"
#include "texts/EnglishTexts.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace ui;
using platform::ScriptedHttp;

class FakeGuestManagementHost : public FakeAdvancedPageHost<GuestManagementPageHost> {
  public:
    // Recorded when another advanced page becomes active.
    void clearOpenedOnGuestManagement() override { record("opened on Guest Management cleared"); }
};

// A router that keeps its guests between requests: set_usercontrol moves (1 approve, 2 block)
// or deletes (3) them.
struct GuestListRouter {
    struct Guest {
        std::string name;
        std::string mac;
        int code;
    };
    std::vector<Guest> guests;
    bool failReads = false;
    // Each taken set counts down; at 0 every later set answers 500, so 1 takes the first set and
    // refuses the second.
    int setsBeforeFailing = -1; // -1: every set is taken

    // Replies to get_usercontrol with one "name,mac,code" line per guest in list order.
    platform::HttpResponse answer(const platform::HttpRequest& request) {
        const std::string action = requestParam(request.url, "action_mode");
        if (action == "get_usercontrol") {
            if (failReads) return ScriptedHttp::status(500, "Error");
            std::string body;
            for (const Guest& guest : guests)
                body += guest.name + "," + guest.mac + "," + std::to_string(guest.code) + "\n";
            return ScriptedHttp::ok(body);
        }
        if (action != "set_usercontrol") return ScriptedHttp::ok("");
        if (setsBeforeFailing == 0) return ScriptedHttp::status(500, "Error");
        if (setsBeforeFailing > 0) --setsBeforeFailing;
        const int count = std::stoi(requestParam(request.url, "usercontrol_count"));
        // Entries name guests by exact address; an unknown address is skipped, code 3 removes the
        // guest and any other code replaces its code.
        for (int i = 1; i <= count; ++i) {
            const std::string entry = requestParam(request.url, "usercontrol" + std::to_string(i));
            const std::string mac = entry.substr(0, entry.find(','));
            const int code = std::stoi(entry.substr(entry.find(',') + 1));
            const auto found = std::find_if(guests.begin(), guests.end(),
                                            [&](const Guest& g) { return g.mac == mac; });
            if (found == guests.end()) continue;
            if (code == 3)
                guests.erase(found);
            else
                found->code = code;
        }
        return ScriptedHttp::ok("");
    }
};

class GuestManagementPageTest : public AdvancedPageTest {
  protected:
    GuestManagementPageTest()
        : AdvancedPageTest("TabSheetUserControl"),
          page(sheet, channel, catalogue, pageHost, flags) {
        http.setHandler([this](const platform::HttpRequest& request) {
            platform::ScopedLock hold(routerLock);
            return router.answer(request);
        });
        // The guests cover codes 0, 1, 2 and 5, an HTML-escaped name and a lower-case address.
        router.guests = {{"Anna phone", "00:1d:0f:b0:00:01", 1},
                         {"Caf&#233; tablet", "00:1D:0F:B0:00:02", 0},
                         {"Blocked laptop", "00:1D:0F:B0:00:03", 2},
                         {"Waiting", "00:1D:0F:B0:00:04", 5}};
        // The form is shown once the router holds these guests, before any test step runs.
        form.show();
    }
    // Waits for worker reads before the members they use are destroyed.
    ~GuestManagementPageTest() override { kit::waitForWorkers(); }

    // Only set_usercontrol requests count, so the reads made between batches do not appear.
    std::vector<int> batchSizes() {
        std::vector<int> sizes;
        for (const platform::HttpRequest& request : http.requests())
            if (requestParam(request.url, "action_mode") == "set_usercontrol")
                sizes.push_back(std::stoi(requestParam(request.url, "usercontrol_count")));
        return sizes;
    }
    // Each row reads as its caption followed by the text of column 1, the address.
    static std::vector<std::string> captions(const kit::ListView& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.item(i).caption + " " + list.cellText(i, 1));
        return out;
    }
    static std::vector<bool> ticks(const kit::ListView& list) {
        std::vector<bool> out;
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.item(i).checked);
        return out;
    }
    // Replaces the router's guests with count unapproved ones (code 0), numbered from 1 with the
    // index in hex as the last address part.
    void unapprovedGuests(int count) {
        router.guests.clear();
        for (int i = 1; i <= count; ++i) {
            char mac[18];
            std::snprintf(mac, sizeof mac, "00:11:22:33:44:%02X", i);
            router.guests.push_back({"Guest" + std::to_string(i), mac, 0});
        }
    }

    FakeGuestManagementHost pageHost;
    platform::Lock routerLock;
    GuestListRouter router;
    GuestManagementPage page;
};

// The 300-character name shows as its first 224 characters, the escaped name is decoded, addresses
// are upper-cased and the leftover row in list 2 is gone.
TEST_F(GuestManagementPageTest, TheReplyFillsTheThreeListsWithDecodedNamesAndUpperCaseAddresses) {
    router.guests.push_back({std::string(300, 'n'), "00:1D:0F:B0:00:05", 0});
    page.ListViewUserControl2.addItem(kit::ListItem{"left over"});
    // After the English texts are bound, the column captions and widths come from them.
    bindEnglish(form);
    showPage();
    EXPECT_EQ(captions(page.ListViewUserControl1),
              (std::vector<std::string>{"Café tablet 00:1D:0F:B0:00:02",
                                        std::string(224, 'n') + " 00:1D:0F:B0:00:05"}));
    EXPECT_EQ(captions(page.ListViewUserControl2),
              std::vector<std::string>{"Anna phone 00:1D:0F:B0:00:01"});
    EXPECT_EQ(captions(page.ListViewUserControl3),
              std::vector<std::string>{"Blocked laptop 00:1D:0F:B0:00:03"});
    EXPECT_EQ(page.ListViewUserControl1.columns()[0].caption, "Message");
    EXPECT_EQ(page.ListViewUserControl1.columns()[0].width, 360);
    EXPECT_EQ(page.ListViewUserControl3.columns()[1].caption, "Mac Address");
    EXPECT_EQ(page.ListViewUserControl3.columns()[1].width, 210);
    EXPECT_TRUE(page.ListViewUserControl2.checkBoxes());
    EXPECT_EQ(pageHost.events, std::vector<std::string>{"charset"});
    EXPECT_EQ(kit::busyCount(), 0);
}

// A show during the full refresh reads nothing; the next show reads once and the one after it does
// not.
TEST_F(GuestManagementPageTest, TheListsAreReadOnFirstShowWhenStaleAndAfterTheWindowClosed) {
    flags.fullRefreshRunning = true;
    showPage();
    flags.fullRefreshRunning = false;
    EXPECT_EQ(sent("get_usercontrol"), 0);
    showPage();
    showPage();
    EXPECT_EQ(sent("get_usercontrol"), 1);
    EXPECT_FALSE(page.listsStale());

    // markListsStale forces the next show to read, and that read clears the flag again.
    page.markListsStale();
    EXPECT_TRUE(page.listsStale());
    showPage();
    EXPECT_EQ(sent("get_usercontrol"), 2);
    EXPECT_FALSE(page.listsStale());

    // A close also forces a read; leaving for another page records that the window no longer
    // opened on this one.
    page.windowClosed();
    showPage();
    EXPECT_EQ(sent("get_usercontrol"), 3);
    pages.setActivePage(&other);
    EXPECT_EQ(pageHost.events.back(), "opened on Guest Management cleared");
}

// After a failed read neither a stale mark nor another show retries it, and the busy count is back
// to 0.
TEST_F(GuestManagementPageTest, AFailedReadIsNotRepeatedUntilTheWindowCloses) {
    router.failReads = true;
    showPage();
    page.markListsStale();
    showPage();
    EXPECT_EQ(sent("get_usercontrol"), 1);
    EXPECT_EQ(kit::busyCount(), 0);

    router.failReads = false;
    // Only the close allows a new read; it succeeds and list 2 holds the one approved guest.
    page.windowClosed();
    showPage();
    EXPECT_EQ(sent("get_usercontrol"), 2);
    EXPECT_EQ(page.ListViewUserControl2.count(), 1);
}

// Three unapproved guests fill list 1, so row indices here match the router's order.
TEST_F(GuestManagementPageTest, APressTicksAnUnfocusedRowAndKeyboardSelectionTogglesTicks) {
    unapprovedGuests(3);
    showPage();
    kit::ListView& list = page.ListViewUserControl1;
    // A press on a row that is not focused ticks it; a press on the focused row leaves its tick as
    // it is.
    list.pressItem(1);
    EXPECT_EQ(ticks(list), (std::vector<bool>{false, true, false}));
    list.pressItem(1); // the focused row: its tick stays
    EXPECT_EQ(ticks(list), (std::vector<bool>{false, true, false}));
    list.pressItem(2);
    list.pressItem(1);
    EXPECT_EQ(ticks(list), (std::vector<bool>{false, true, true}));

    // Selecting row 0 from the keyboard toggles its tick from off to on.
    list.setSelected(0, true); // from the keyboard
    EXPECT_EQ(ticks(list), (std::vector<bool>{true, true, true}));
    // Rows 0 and 1 are already selected, so only row 2 toggles, from ticked to unticked.
    page.selectAllRows(); // Ctrl+A: the row not selected yet changes
    EXPECT_EQ(ticks(list), (std::vector<bool>{true, true, false}));
}

// After the three batches the lists are read a second time, and all 25 guests now sit in the
// Blocked list.
TEST_F(GuestManagementPageTest, BlockingTwentyFiveGuestsSendsThreeBatchesAndReadsTheListsAgain) {
    unapprovedGuests(25);
    showPage();
    for (int i = 0; i < 25; ++i)
        page.ListViewUserControl1.setChecked(i, true);
    page.btnBlock.click();
    settle();
    EXPECT_EQ(batchSizes(), (std::vector<int>{10, 10, 5}));
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(sent("get_usercontrol"), 2);
    EXPECT_EQ(page.ListViewUserControl1.count(), 0);
    EXPECT_EQ(page.ListViewUserControl3.count(), 25);
}

// The first batch of ten is taken and the second of two is refused; the reread still happens and
// shows the ten as approved.
TEST_F(GuestManagementPageTest, AFailedLaterBatchStillReadsTheListsAgain) {
    unapprovedGuests(12);
    router.setsBeforeFailing = 1;
    showPage();
    page.selectAllRows();
    page.btnApprove.click();
    settle();
    EXPECT_EQ(batchSizes(), (std::vector<int>{10, 2}));
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    // The first ten moved on the router; the page shows where they are now.
    EXPECT_EQ(page.ListViewUserControl1.count(), 2);
    EXPECT_EQ(page.ListViewUserControl2.count(), 10);
}

// Each button with no ticked row shows Mesg2_Error3 as an error and sends nothing.
TEST_F(GuestManagementPageTest, WithNoTickedRowTheButtonsOnlyAskForOne) {
    showPage();
    for (kit::Button* button : {&page.btnApprove, &page.btnBlock, &page.btnDelete})
        button->click();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>(3, "Mesg2_Error3"));
    EXPECT_EQ(pageHost.kinds, std::vector<int>(3, kMessageError));
    EXPECT_EQ(sent("set_usercontrol"), 0);
}

// The first show enables Approve again after it was disabled; Delete is enabled on every sub-page.
TEST_F(GuestManagementPageTest, EachSubPageOffersTheActionsThatFitItsList) {
    page.btnApprove.setEnabled(false);
    showPage();
    EXPECT_TRUE(page.btnApprove.enabled()); // the first show
    struct Case {
        kit::TabSheet* subPage;
        bool approve, block;
    };
    // Approve is off on the approved guests' sub-page, Block is off on the blocked guests'
    // sub-page, and the unapproved sub-page offers both.
    for (const Case& c : {Case{&page.UserConrolTabSheet2, false, true},
                          Case{&page.UserConrolTabSheet3, true, false},
                          Case{&page.UserConrolTabSheet1, true, true}}) {
        page.btnDelete.setEnabled(false);
        page.PageControlUserControl.selectTab(*c.subPage);
        EXPECT_EQ(page.btnApprove.enabled(), c.approve) << c.subPage->caption();
        EXPECT_EQ(page.btnBlock.enabled(), c.block) << c.subPage->caption();
        EXPECT_TRUE(page.btnDelete.enabled());
    }
    // Delete on the Blocked page acts on that page's list.
    page.PageControlUserControl.selectTab(page.UserConrolTabSheet3);
    page.ListViewUserControl3.pressItem(0);
    page.btnDelete.click();
    settle();
    EXPECT_EQ(batchSizes(), std::vector<int>{1});
    EXPECT_EQ(sent("set_usercontrol"), 1);
    // The router drops that guest, leaving three, and the reread empties the Blocked list.
    EXPECT_EQ(router.guests.size(), 3u);
    EXPECT_EQ(page.ListViewUserControl3.count(), 0);
}

} // namespace
