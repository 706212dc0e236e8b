/*
 * Tests the guest access page against a scripted router (GuestAccessRouter) whose answers the
 * fixture serves under a lock, because the page's reads can run on worker threads. Showing the
 * page reads the guest network, the access code and the approval method (popup_enabled); the tests
 * check which radio button is checked, whether the edit button is enabled and what the fake host
 * records, including when commands fail. Choosing a method sends set_guest_approval and reports
 * through the host, and a choice made before the page is filled or while loading sends nothing.
 * The fixture shows the form on construction and waits for workers on destruction, so no read
 * outlives the page or the router.
 */
#include "ui/advanced/pages/GuestAccessPage.h"
#include "advanced/AdvancedPageFixture.h"
#include "advanced/FakeAdvancedPageHost.h"
#include "kit/TestInput.h"
#include "ui/notices/Mesg2.h"

#include <map>
#include <set>

namespace {

using namespace ui;
using platform::ScriptedHttp;

// Records each host call as a text event so a test can compare their exact order; guest network
// reads go to their own list.
class FakeGuestAccessHost : public FakeAdvancedPageHost<GuestAccessPageHost> {
  public:
    // The RBPopupOn/RBPopupOff texts are what the expected event lists in the tests match.
    void setSurveyGuestPrompt(bool on) override { record(on ? "RBPopupOn" : "RBPopupOff"); }
    void editAccessCode(const std::string& code) override { record("edit code " + code); }
    void editGuestName(const std::string& name) override { record("edit name " + name); }
    // An empty optional means the read failed and is kept as "(failed)"; otherwise the SSID is
    // kept, so three shows give three "Visitors" entries.
    void guestNetworkRead(const std::optional<channel::GuestNetwork>& guest) override {
        guestReads.push_back(guest ? guest->wl_ssid : "(failed)");
    }
    std::vector<std::string> guestReads;
};

// The router's guest access settings; the commands named in `failing` answer an error.
struct GuestAccessRouter {
    // "1" means the guest prompt method, so a page shown without changes starts with RBGuestPrompt
    // checked.
    std::string popupEnabled = "1";
    std::string accessCode = "20250101";
    std::set<std::string> failing;

    // The failing set is checked first, so a listed command answers 500 whatever its usual reply;
    // commands with no branch, set_guest_approval among them, get an empty OK.
    platform::HttpResponse answer(const platform::HttpRequest& request) {
        const std::string action = requestParam(request.url, "action_mode");
        if (failing.count(action)) return ScriptedHttp::status(500, "Error");
        if (action == "get_guest")
            return ScriptedHttp::ok("wl_ssid=Visitors wl_hidden=1 wl_enabled=1");
        if (action == "get_access_code") return ScriptedHttp::ok("access_code=" + accessCode);
        if (action == "get_guest_approval")
            return ScriptedHttp::ok("popup_enabled=" + popupEnabled);
        return ScriptedHttp::ok("");
    }
};

// The members are built in declaration order, so pageHost and the router exist before the page
// that uses them.
class GuestAccessPageTest : public AdvancedPageTest {
  protected:
    GuestAccessPageTest()
        : AdvancedPageTest("TabSheetGuestApproval"),
          page(sheet, channel, catalogue, pageHost, flags) {
        // The handler runs on whichever thread sends the request, so it holds routerLock just as
        // fail() does when it changes the failing set.
        http.setHandler([this](const platform::HttpRequest& request) {
            platform::ScopedLock hold(routerLock);
            return router.answer(request);
        });
        form.show();
    }
    // The destructor body runs before any member is destroyed, so waiting here keeps worker reads
    // from touching a destroyed page, host or router.
    ~GuestAccessPageTest() override { kit::waitForWorkers(); }

    void fail(const std::string& action) {
        platform::ScopedLock hold(routerLock);
        router.failing.insert(action);
    }

    FakeGuestAccessHost pageHost;
    platform::Lock routerLock;
    GuestAccessRouter router;
    GuestAccessPage page;
};

// Each case resets the page and shows it again, so the three cases also prove that each show after
// a close reads the guest network once more.
TEST_F(GuestAccessPageTest, ShowingThePageReadsTheGuestNetworkTheCodeAndTheMethod) {
    struct Case {
        std::string popupEnabled;
        const char* failing;
        bool promptChecked, codeChecked, editCodeEnabled;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"1", "", true, false, false, {"RBPopupOn", "notification timer on"}},
        {"0", "", false, true, true, {"RBPopupOff", "notification timer off"}},
        // Unread, the page's boxes stay as they were and no guest is prompted for.
        {"1", "get_guest_approval", false, false, true, {"RBPopupOff", "notification timer off"}},
    };
    // Case 3 expects both boxes unchecked and the edit button enabled because that is what the
    // reset just before showPage left; the failed method read changes none of them.
    for (const Case& c : cases) {
        router.popupEnabled = c.popupEnabled;
        router.failing = {};
        // An empty failing text means no command fails in this case.
        if (*c.failing) fail(c.failing);
        // Closing the window makes the next show read everything again instead of keeping the
        // previous case's values.
        page.windowClosed();
        page.RBGuestPrompt.setChecked(false);
        page.RBAccessCode.setChecked(false);
        page.btnEditAccessCode.setEnabled(true);
        pageHost.events.clear();

        showPage();
        EXPECT_EQ(page.RBGuestPrompt.checked(), c.promptChecked) << c.popupEnabled << c.failing;
        EXPECT_EQ(page.RBAccessCode.checked(), c.codeChecked) << c.popupEnabled << c.failing;
        EXPECT_EQ(page.btnEditAccessCode.enabled(), c.editCodeEnabled);
        EXPECT_EQ(pageHost.events, c.events);
        // The access code read succeeds in every case, including the one where only the approval
        // read fails.
        EXPECT_EQ(page.EdtAccessCode.text(), "20250101");
        EXPECT_TRUE(page.btnEditGuestSSID.enabled());
        EXPECT_EQ(kit::busyCount(), 0);
    }
    // Filling the boxes is not a choice: nothing was sent.
    EXPECT_EQ(sent("set_guest_approval"), 0);
    // Three cases each showed the page once, so the guest network was read three times.
    EXPECT_EQ(pageHost.guestReads, std::vector<std::string>(3, "Visitors"));
}

// Both reads fail but get_guest_approval still answers "1", so the prompt stays checked while the
// code that was typed beforehand is cleared.
TEST_F(GuestAccessPageTest, FailedReadsLeaveTheNameAndTheCodeEmpty) {
    page.EdtAccessCode.setText("11112222");
    fail("get_guest");
    fail("get_access_code");
    showPage();
    EXPECT_EQ(pageHost.guestReads, std::vector<std::string>{"(failed)"});
    EXPECT_EQ(page.EdtAccessCode.text(), "");
    EXPECT_TRUE(page.RBGuestPrompt.checked());
    EXPECT_TRUE(page.btnEditGuestSSID.enabled());
}

// The read is skipped while a full refresh runs; refreshFromRouter then reads only the code and
// method, and a show after it sends nothing more (still two requests), not even the guest network.
TEST_F(GuestAccessPageTest, ThePageReadsAgainUntilTheFullRefreshHasReadCodeAndMethod) {
    flags.fullRefreshRunning = true;
    showPage();
    EXPECT_EQ(http.requestCount(), 0u);
    flags.fullRefreshRunning = false;

    // The refresh runs on a worker thread and settle() is called before anything is checked.
    kit::startThread([this] { page.refreshFromRouter(); });
    settle();
    EXPECT_EQ(sent("get_access_code"), 1);
    EXPECT_EQ(sent("get_guest_approval"), 1);
    EXPECT_EQ(sent("get_guest"), 0);
    EXPECT_TRUE(page.RBGuestPrompt.checked());
    showPage();
    EXPECT_EQ(http.requestCount(), 2u);

    // After the close, a refresh whose method read fails leaves the method unknown, so the next
    // show reads the guest network and the method again: a third get_guest_approval.
    page.windowClosed();
    fail("get_guest_approval");
    kit::startThread([this] { page.refreshFromRouter(); });
    settle();
    EXPECT_EQ(pageHost.events.back(), "notification timer off");
    showPage(); // the method is not known
    EXPECT_EQ(sent("get_guest"), 1);
    EXPECT_EQ(sent("get_guest_approval"), 3);
}

// Clicking the prompt while the router reports "0" sends popup_enabled=1, and the expected events
// show the survey switch set before the progress notice closes.
TEST_F(GuestAccessPageTest, ChoosingTheMethodSetsTheSurveySwitchBeforeTheNoticeCloses) {
    router.popupEnabled = "0";
    showPage();
    pageHost.events.clear();
    kit::testing::click(page.RBGuestPrompt);
    settle();
    EXPECT_NE(lastUrl().find("action_mode=set_guest_approval&popup_enabled=1"), std::string::npos);
    EXPECT_EQ(pageHost.events,
              (std::vector<std::string>{"log RBGuestPromptClick", "progress",
                                        "notification timer on", "RBPopupOn", "progress closed"}));
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    // With the prompt method chosen the access code can no longer be edited.
    EXPECT_FALSE(page.btnEditAccessCode.enabled());
}

// The router refuses set_guest_approval: the failure shows as an error message, yet the choice
// stays checked and the code button stays enabled.
TEST_F(GuestAccessPageTest, TheAccessCodeButtonIsUsableEvenWhenTheRouterRefusesTheMethod) {
    showPage();
    fail("set_guest_approval");
    pageHost.events.clear();
    kit::testing::click(page.RBAccessCode);
    settle();
    EXPECT_EQ(sent("set_guest_approval"), 1);
    EXPECT_NE(lastUrl().find("popup_enabled=0"), std::string::npos);
    EXPECT_EQ(pageHost.events, (std::vector<std::string>{"log RBGuestPromptClick", "progress",
                                                         "notification timer off", "RBPopupOff",
                                                         "progress closed"}));
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(pageHost.kinds, std::vector<int>{kMessageError});
    EXPECT_TRUE(page.btnEditAccessCode.enabled());
    EXPECT_TRUE(page.RBAccessCode.checked());
}

// The first click comes before any show and the second while flags.loading is set; neither sends
// set_guest_approval or shows a message.
TEST_F(GuestAccessPageTest, AChoiceBeforeThePageIsFilledOrWhileLoadingSendsNothing) {
    kit::testing::click(page.RBAccessCode);
    showPage();
    flags.loading = true;
    kit::testing::click(page.RBAccessCode);
    settle();
    EXPECT_EQ(sent("set_guest_approval"), 0);
    EXPECT_TRUE(pageHost.messages.empty());
}

// The code dialog gets the code read from the router and the name dialog gets the name given to
// setGuestNameCopy; end()[-2] is the event before the last.
TEST_F(GuestAccessPageTest, TheEditButtonsOpenTheirDialogsWithThePagesValues) {
    router.popupEnabled = "0";
    showPage();
    page.setGuestNameCopy("Visitors", "Visitors");
    page.btnEditAccessCode.click();
    page.btnEditGuestSSID.show();
    page.btnEditGuestSSID.click();
    EXPECT_EQ(pageHost.events.end()[-2], "edit code 20250101");
    EXPECT_EQ(pageHost.events.back(), "edit name Visitors");
    // showAccessCode replaces the shown code and leaves the field read-only.
    page.showAccessCode("87654321");
    EXPECT_EQ(page.EdtAccessCode.text(), "87654321");
    EXPECT_TRUE(page.EdtAccessCode.readOnly());
}

} // namespace
