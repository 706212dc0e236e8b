/*
 * Runs the site survey window against a scripted router. Every HTTP request goes to FakeRouter,
 * which answers by its action_mode parameter from a few settings, while FakeSurveyHost records
 * what the form asks of the application. A test opens the window and then settles it: it waits for
 * background workers, advances virtual time so timers fire, and waits again. From get_state the
 * form picks the uplink (Wi-Fi, Ethernet or none), then starts a scan, polls its state on the
 * host's poll timer and fills the list. The connect tests join, fail and disconnect through
 * wlc_connect and further get_state polls.
 */
#include "ui/survey/SiteSurvey.h"
#include "ChannelFixture.h"
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "kit/Timer.h"
#include "ui/notices/TaskbarCorner.h"
#include "ui/survey/CancelJoin.h"

#include <map>

namespace {

using namespace ui;
using platform::ScriptedHttp;

// A router that answers the survey and link commands from a few settings.
struct FakeRouter {
    // wan_state 1 makes the form show an Ethernet uplink. With it at 0, wwan_state 1 means a
    // wireless uplink and 0 means no uplink at all.
    int wanState = 0;
    int wwanState = 1;
    // In this fake, wlc_state is 1 while joining, 2 once joined and 3 when not joined; sb_state
    // changes along with it.
    int wlcState = 3;
    int sbState = 2;
    std::string wlcSsid;
    std::string wlcBssid = "00:00:00:00:00:00";
    int pollsUntilDone = 2; // -1: the scan never finishes
    // Counts state polls since the last site_survey. With pollsUntilDone 2, the first poll answers
    // scan state 1 and the second answers 3.
    int polls = 0;
    bool refuseSurvey = false;
    bool failState = false;
    bool failPoll = false;
    bool failGuest = false;
    std::string guestSsid = "Guests";
    int guestEnabled = 0;
    // Rows are separated by spaces and fields by commas. The third and fourth fields are the auth
    // and encrypt codes the key prompt is asked with. Stored carries extra fields after the
    // seventh: a stored profile's auth, encrypt and key, then one more field.
    std::string surveyBody = "Home,6,2,4,90,00:11:22:33:44:55,1 "
                             "Cafe,1,0,0,30,00:11:22:33:44:66,1 "
                             "Stored,11,2,4,70,00:11:22:33:44:77,1,2,4,s3cret,0";
    // Joining: the key that works, and how many get_state polls show "joining" first.
    std::string rightKey = "correcthorse";
    int joinPolls = 1;
    // Counts down on each get_state after wlc_connect. When it reaches zero, the outcome chosen in
    // joinWorks is applied.
    int joinPollsLeft = 0;
    bool joinWorks = false;
    bool joinFails = false;
    std::string joiningSsid;
    // Requests seen per action_mode, read through the fixture's sent().
    std::map<std::string, int> counts;

    // Returns the text after name= up to the next &, or to the end of the URL, because substr
    // clamps the too-large length. An absent name gives an empty string. For
    // "wl_ssid=Home&wl_key=x", param(url, "wl_ssid") is Home.
    static std::string param(const std::string& url, const std::string& name) {
        const size_t at = url.find(name + "=");
        if (at == std::string::npos) return {};
        const size_t start = at + name.size() + 1;
        return url.substr(start, url.find('&', start) - start);
    }

    platform::HttpResponse answer(const platform::HttpRequest& request) {
        const std::string& url = request.url;
        const std::string action = param(url, "action_mode");
        ++counts[action];
        if (action == "get_guest_approval") return ScriptedHttp::ok("popup_enabled=1");
        if (action == "get_state") {
            if (failState) return ScriptedHttp::status(500, "Error");
            // Only the poll that takes the count from 1 to 0 applies the outcome; later polls keep
            // the state it set.
            if (joinPollsLeft > 0 && --joinPollsLeft == 0) {
                if (joinWorks) {
                    wlcState = 2;
                    sbState = 0;
                    wlcSsid = joiningSsid;
                    wlcBssid = "00:11:22:33:44:55";
                } else {
                    wlcState = 3;
                    sbState = 2;
                }
            }
            return ScriptedHttp::ok(
                "wlc_ssid=" + wlcSsid + " wlc_state=" + std::to_string(wlcState) +
                " wlc_sbstate=" + std::to_string(sbState) + " wlc_bssid=" + wlcBssid +
                " wwan_state=" + std::to_string(wwanState) +
                " wan_state=" + std::to_string(wanState) + " sw_bridge=1 sw_mode=0");
        }
        if (action == "site_survey") {
            polls = 0;
            return refuseSurvey ? ScriptedHttp::status(500, "Error") : ScriptedHttp::ok("");
        }
        if (action == "get_site_survey_state") {
            if (failPoll) return ScriptedHttp::status(500, "Error");
            ++polls;
            // A negative pollsUntilDone is never done, so every poll answers scan state 1.
            const bool done = pollsUntilDone >= 0 && polls >= pollsUntilDone;
            return ScriptedHttp::ok(std::string("wlc_scan_state=") + (done ? "3" : "1"));
        }
        if (action == "get_site_survey") return ScriptedHttp::ok(surveyBody);
        if (action == "get_guest") {
            if (failGuest) return ScriptedHttp::status(500, "Error");
            return ScriptedHttp::ok("wl_ssid=" + guestSsid +
                                    " wl_hidden=0 wl_enabled=" + std::to_string(guestEnabled));
        }
        if (action == "set_guest") return ScriptedHttp::ok("");
        if (action == "wlc_connect") {
            joiningSsid = param(url, "wl_ssid");
            // An open network (wl_encrypt 0) joins with any key; otherwise only rightKey works,
            // and joinFails overrides both.
            joinWorks =
                !joinFails && (param(url, "wl_key") == rightKey || param(url, "wl_encrypt") == "0");
            // The join shows state 1 until joinPolls get_state polls have passed.
            wlcState = 1;
            sbState = 0;
            joinPollsLeft = joinPolls;
            return ScriptedHttp::ok("");
        }
        if (action == "wlc_disconnect") {
            wlcState = 3;
            sbState = 2;
            wlcSsid.clear();
            return ScriptedHttp::ok("");
        }
        // Other actions, such as retry_wlprofile, are still counted and get an empty successful
        // answer.
        return ScriptedHttp::ok("");
    }
};

// Records the form's calls into the application and answers them from public fields the tests set.
// log and hostAddress take the lock because a survey worker may call them while the test thread
// reads lines or the count.
class FakeSurveyHost : public SiteSurveyHost {
  public:
    void log(const std::string& line) override {
        platform::ScopedLock hold(lock);
        lines.push_back(line);
    }
    bool routerOnUsb() override { return usb; }
    std::string hostAddress() override {
        platform::ScopedLock hold(lock);
        ++addressReads;
        return address;
    }
    bool linkCheck() override {
        ++linkChecks;
        return linkUp;
    }
    void setPendingAction(PendingAction action) override { pending = action; }
    void reapplyLanguageCharset() override {}
    void closeConnectionTrouble() override { ++troubleClosed; }
    // Fills position even when reporting it unknown; only the return value says whether it may be
    // used.
    bool taskbarPosition(platform::TaskbarPosition& position) override {
        position = taskbar;
        return taskbarKnown;
    }
    platform::ScreenRect workArea() override { return work; }
    // The notification and poll timers live here, so the form switches them through the host.
    bool notificationTimerEnabled() override { return notificationTimer.enabled(); }
    void setNotificationTimer(bool enabled) override { notificationTimer.setEnabled(enabled); }
    void setSurveyPollTimer(bool enabled) override { pollTimer.setEnabled(enabled); }
    void pollNotifications() override { ++notificationPolls; }
    bool advancedWindowOpen() override { return advancedOpen; }
    void runTrayCommand(TrayCommand) override {}
    void openAdvancedPage(AdvancedPage) override {}
    uint32_t advancedModeCopy(uint32_t last) override { return last; }
    void matchAdvancedPages(Uplink, bool) override {}
    void saveGuestRecord(const channel::GuestNetwork&) override {}
    void copyGuestChoice(bool, const std::string&) override {}
    void markProfilesStale() override {}
    std::string privateSsid() override { return "Private"; }
    std::string hostWifiSsid() override { return hostSsid; }
    void openMakerSite() override {}
    void closeTrayMenu() override { ++menuClosed; }
    // Answering No to the Wi-Fi warning Mesg2_Error27 is simulated by clearing the flag that
    // connectConfirmed hands out.
    void showMessage(Msg entry, int, bool modal) override {
        messages.push_back({entry, modal});
        if (entry == Msg::Mesg2_Error27 && answerNo) confirmed = false;
    }
    void showCouldNotConnect(const std::string& ssid, bool modal) override {
        couldNotConnect.push_back({ssid, modal});
    }
    void closeMessages() override {}
    void showProgress(Msg) override {}
    void closeProgress() override {}
    void showBalloon(const std::string& title, const std::string&) override {
        balloons.push_back(title);
    }
    // An empty minimise value reads as not stored.
    bool readMinimise(std::string& value) override {
        value = minimise;
        return !minimise.empty();
    }
    // Always reports the value as found; only its text varies.
    bool readDisconnectInfo(std::string& value) override {
        value = disconnectInfo;
        return true;
    }
    bool& connectConfirmed() override { return confirmed; }
    void offerProfileEdit(const channel::NetworkKey& stored) override { edits.push_back(stored); }
    void askKey(const channel::NetworkKey& request) override { keyRequests.push_back(request); }
    bool keyPromptShowsMismatch() override { return mismatch; }
    void setKeyPromptMismatch(bool on) override { mismatch = on; }
    void showConnecting(const std::string& ssid) override {
        connecting = true;
        connectingSsid = ssid;
    }
    bool connectingShown() override { return connecting; }
    void closeConnecting() override { connecting = false; }

    // Checks for a whole logged line, not a part of one.
    bool loggedLine(const std::string& line) {
        platform::ScopedLock hold(lock);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    platform::Lock lock;
    std::vector<std::string> lines;
    bool usb = true;
    std::string address = "192.168.8.100";
    int addressReads = 0;
    bool linkUp = true;
    int linkChecks = 0;
    PendingAction pending = PendingAction::AdvancedSettings;
    int troubleClosed = 0;
    bool taskbarKnown = true;
    platform::TaskbarPosition taskbar{platform::TaskbarEdge::Bottom, {0, 738, 1024, 768}};
    platform::ScreenRect work{0, 0, 1024, 738};
    kit::Timer notificationTimer{6000};
    kit::Timer pollTimer{1000};
    int notificationPolls = 0;
    bool advancedOpen = false;
    std::string hostSsid;
    int menuClosed = 0;
    std::vector<std::pair<Msg, bool>> messages;
    std::vector<std::pair<std::string, bool>> couldNotConnect;
    std::vector<std::string> balloons;
    std::string minimise;
    std::string disconnectInfo = "1";
    bool confirmed = false;
    bool answerNo = false;
    std::vector<channel::NetworkKey> edits;
    std::vector<channel::NetworkKey> keyRequests;
    bool mismatch = false;
    bool connecting = false;
    std::string connectingSsid;
};

class SiteSurveyTest : public ChannelTest {
  protected:
    // Every request reaches the router under routerLock, because the form's workers and the test
    // thread both touch it. The host's poll timer is wired to pollSurveyState so the scan polling
    // follows virtual time.
    SiteSurveyTest() : form(channel, catalogue, surveyHost) {
        http.setHandler([this](const platform::HttpRequest& r) {
            platform::ScopedLock hold(routerLock);
            return router.answer(r);
        });
        surveyHost.pollTimer.onTimer = [this] { form.pollSurveyState(); };
    }
    // Hides the form, stops every timer and waits for the workers, so no callback reaches members
    // while they are being destroyed.
    ~SiteSurveyTest() override {
        form.hide();
        for (kit::Timer* timer :
             {&form.waitingDotsTimer, &form.hostWifiCheckTimer, &form.rescanTimer,
              &form.linkStatePollTimer, &surveyHost.notificationTimer, &surveyHost.pollTimer})
            timer->setEnabled(false);
        kit::waitForWorkers();
    }

    int sent(const std::string& action) {
        platform::ScopedLock hold(routerLock);
        return router.counts[action];
    }
    // Searches every request sent so far, not only the last.
    bool sentWith(const std::string& text) {
        for (const auto& r : http.requests())
            if (r.url.find(text) != std::string::npos) return true;
        return false;
    }
    // Opens the window and lets the survey's worker and the polling run.
    void openAndSettle(uint32_t ms = 5000) {
        form.show();
        settle(ms);
    }
    // The first wait lets a running worker finish and switch on its timers before time moves. The
    // second wait lets the work those timers started finish before the checks.
    void settle(uint32_t ms) {
        kit::waitForWorkers();
        time.advance(ms);
        kit::waitForWorkers();
    }
    // Row index of ssid in the list, or -1 when it is absent.
    int rowOf(const std::string& ssid) {
        for (int i = 0; i < form.WirelessListView.count(); ++i)
            if (form.WirelessListView.item(i).caption == ssid) return i;
        return -1;
    }
    std::string text(Msg entry) const { return catalogue.text(entry); }

    platform::Lock routerLock;
    FakeRouter router;
    MessageCatalogue catalogue;
    FakeSurveyHost surveyHost;
    TFormSiteSurvey form;
};

// Default router: wireless uplink, a scan done on the second poll, three rows, and guest approval
// on, so the notification timer runs.
TEST_F(SiteSurveyTest, AWirelessUplinkScansAndFillsTheList) {
    openAndSettle();
    EXPECT_EQ(sent("site_survey"), 1);
    EXPECT_EQ(sent("get_site_survey_state"), 2);
    ASSERT_EQ(form.WirelessListView.count(), 3);
    EXPECT_EQ(form.WirelessListView.item(0).caption, "Home");
    EXPECT_FALSE(form.scanRunning());
    EXPECT_FALSE(form.LabSearchingMsg.visible());
    EXPECT_TRUE(form.btnConnect.enabled());
    EXPECT_TRUE(form.btnSiteSurvey.enabled());
    EXPECT_TRUE(form.linkStatePollTimer.enabled());
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabSiteSurveyMsg1NotConn));
    EXPECT_EQ(form.GroupBoxWireless.caption(), text(Msg::GroupBoxWireless_Caption));
    EXPECT_TRUE(surveyHost.notificationTimer.enabled()); // the guest prompt is on
    EXPECT_EQ(kit::busyCount(), 0);
    // Every column from ColumnCH on is hidden by a width of 0.
    for (int column = ColumnCH; column < kSurveyColumnCount; ++column)
        EXPECT_EQ(form.WirelessListView.columns()[column].width, 0) << column;
}

// wan_state 1 skips the scan and shows the Ethernet status instead; the picture depends on
// routerOnUsb.
TEST_F(SiteSurveyTest, AnEthernetUplinkShowsTheConnectionStatusInstead) {
    router.wanState = 1;
    openAndSettle();
    EXPECT_EQ(sent("site_survey"), 0);
    EXPECT_EQ(form.WirelessListView.count(), 0);
    EXPECT_FALSE(form.GroupBoxWireless.enabled());
    EXPECT_FALSE(form.btnConnect.enabled());
    EXPECT_EQ(form.GroupBoxWireless.caption(), text(Msg::GroupBoxEthernet));
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetEthernet));
    EXPECT_EQ(form.LabPathwiseMsg2.caption(), text(Msg::LabSiteSurveyMsg2WANConnect));
    EXPECT_TRUE(form.ImageEth_USB.visible());
    EXPECT_FALSE(form.ImageEth_Wireless.visible());
    // sw_bridge 1: Ethernet adapter mode.
    EXPECT_EQ(form.LabOperationModeMsgSurvey.caption(), text(Msg::LabBridgeModeMsgSurvey));
    EXPECT_TRUE(form.linkStatePollTimer.enabled());
    EXPECT_FALSE(form.scanRunning());

    // Over the computer's Wi-Fi the other picture shows and no mode advice.
    form.hide();
    surveyHost.usb = false;
    openAndSettle();
    EXPECT_FALSE(form.ImageEth_USB.visible());
    EXPECT_FALSE(form.LabOperationModeMsgSurvey.visible());
    EXPECT_TRUE(form.ImageEth_Wireless.visible());
}

// With wan_state and wwan_state both 0, no scan runs and the advice line replaces the status.
TEST_F(SiteSurveyTest, NoUplinkAtAllAdvisesSwitchingOneOn) {
    router.wwanState = 0;
    openAndSettle();
    EXPECT_EQ(sent("site_survey"), 0);
    EXPECT_TRUE(form.LabSiteSurveyMsg4.visible());
    EXPECT_EQ(form.LabSiteSurveyMsg4.caption(), text(Msg::LabSiteSurveyMsg1CannotSiteSurvey));
    EXPECT_FALSE(form.btnConnect.enabled());
    EXPECT_EQ(form.LabConnectInternet.caption(), "");
    EXPECT_FALSE(form.ImageEth_USB.visible());
    EXPECT_TRUE(form.linkStatePollTimer.enabled());
}

// Each 2000 ms advance covers a link state poll, so a changed wan_state shows within it. Returning
// to Wi-Fi starts a scan without a click.
TEST_F(SiteSurveyTest, TheUplinkFollowsTheRouterWithinOneLinkTimerPeriod) {
    openAndSettle();
    router.wanState = 1;
    time.advance(2000);
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetEthernet));
    EXPECT_EQ(form.WirelessListView.count(), 0);
    const int scans = sent("site_survey");
    router.wanState = 0;
    time.advance(2000);
    kit::waitForWorkers();
    // Back on Wi-Fi: a new survey starts by itself.
    EXPECT_EQ(sent("site_survey"), scans + 1);
    EXPECT_FALSE(form.ImageEth_USB.visible());
    settle(5000);
    EXPECT_EQ(form.WirelessListView.count(), 3);
}

// pollsUntilDone and failPoll set up the router; expectedPolls and expectedRows are what must be
// seen once polling ends.
struct PollingEnd {
    const char* name;
    int pollsUntilDone;
    bool failPoll;
    int expectedPolls;
    int expectedRows;
};

class SurveyPollingEndTest : public SiteSurveyTest,
                             public ::testing::WithParamInterface<PollingEnd> {};

// 30 s of virtual time is more than any case needs. Polling ends when the scan is done, after
// twelve unfinished polls, or at the first failed poll. Each end must leave the poll timer off and
// Rescan working.
TEST_P(SurveyPollingEndTest, LeavesTheWindowUsable) {
    const PollingEnd& end = GetParam();
    router.pollsUntilDone = end.pollsUntilDone;
    router.failPoll = end.failPoll;
    openAndSettle(30000);
    EXPECT_EQ(sent("get_site_survey_state"), end.expectedPolls);
    EXPECT_EQ(form.WirelessListView.count(), end.expectedRows);
    EXPECT_FALSE(form.scanRunning());
    EXPECT_FALSE(surveyHost.pollTimer.enabled());
    EXPECT_FALSE(form.LabSearchingMsg.visible());
    EXPECT_FALSE(form.LabInitializingMsg.visible());
    EXPECT_TRUE(form.btnSiteSurvey.enabled());
    EXPECT_EQ(kit::busyCount(), 0);
    // Rescan works again.
    router.pollsUntilDone = 1;
    router.failPoll = false;
    form.btnSiteSurvey.click();
    settle(5000);
    EXPECT_EQ(sent("site_survey"), 2);
    EXPECT_EQ(form.WirelessListView.count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ends, SurveyPollingEndTest,
                         ::testing::Values(PollingEnd{"ScanDone", 3, false, 3, 3},
                                           PollingEnd{"TwelvePolls", -1, false, 12, 0},
                                           PollingEnd{"FailedPoll", 3, true, 1, 0}),
                         [](const ::testing::TestParamInfo<PollingEnd>& info) {
                             return info.param.name;
                         });

// A failed get_state stops before any scan but keeps the link and notification timers running.
TEST_F(SiteSurveyTest, AFailedStateReadLeavesRescanAndTheTimersWorking) {
    router.failState = true;
    openAndSettle();
    EXPECT_EQ(sent("site_survey"), 0);
    EXPECT_FALSE(form.scanRunning());
    EXPECT_TRUE(form.linkStatePollTimer.enabled());
    EXPECT_TRUE(surveyHost.notificationTimer.enabled());
    EXPECT_EQ(kit::busyCount(), 0);
    router.failState = false;
    settle(3000); // the channel's cool-down after the failure
    form.btnSiteSurvey.click();
    settle(5000);
    EXPECT_EQ(sent("site_survey"), 1);
    EXPECT_EQ(form.WirelessListView.count(), 3);
}

// A refused site_survey leaves the not-connected status and switches on the rescan timer. The
// timer tries again 3000 ms later and sets the pending action to SiteSurvey.
TEST_F(SiteSurveyTest, ARefusedScanIsRetriedAfterThreeSeconds) {
    router.refuseSurvey = true;
    openAndSettle(1000);
    EXPECT_EQ(sent("site_survey"), 1);
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetWirelessNotConn));
    EXPECT_EQ(form.spPngImageConnectInternet.imageIndex(), 1);
    EXPECT_TRUE(form.rescanTimer.enabled());
    router.refuseSurvey = false;
    settle(3000);
    EXPECT_TRUE(surveyHost.loggedLine("TimerRescan"));
    EXPECT_EQ(sent("site_survey"), 2);
    EXPECT_EQ(surveyHost.pending, PendingAction::SiteSurvey);
    settle(5000);
    EXPECT_EQ(form.WirelessListView.count(), 3);
}

// A 169.254 address holds the survey back. The address is read again, and after the sixth read the
// survey goes on anyway with get_guest_approval.
TEST_F(SiteSurveyTest, TheSurveyWaitsForAUsableHostAddressAtMostSixChecks) {
    surveyHost.address = "169.254.3.4";
    form.show();
    time.advance(3000);
    EXPECT_EQ(sent("get_guest_approval"), 0);
    settle(3000);
    EXPECT_EQ(surveyHost.addressReads, 6);
    EXPECT_EQ(sent("get_guest_approval"), 1);
}

// skipSurvey leaves even the first get_state unsent.
TEST_F(SiteSurveyTest, NoSurveyWhileTheAdvancedWindowIsOpen) {
    surveyHost.advancedOpen = true;
    openAndSettle();
    EXPECT_TRUE(form.skipSurvey());
    EXPECT_EQ(sent("get_state"), 0);
}

// Every 500 ms the searching text gains a dot, from one to three, then starts again at one.
TEST_F(SiteSurveyTest, TheWaitTextsGainOneToThreeDots) {
    form.show();
    const std::string base = text(Msg::LabSearchingMsg);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        time.advance(500);
        seen.push_back(form.LabSearchingMsg.caption());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{base + ".", base + "..", base + "...", base + "."}));
}

// The right taskbar here is 10 pixels wide. Each placement must equal besideTaskbar for the
// measured size, and an unknown taskbar falls back to atWorkAreaCorner of the host's work area.
TEST_F(SiteSurveyTest, TheTrayClickPlacesTheWindowBesideTheTaskbarOnEveryEdge) {
    const kit::Size size = form.measure();
    const platform::TaskbarPosition edges[] = {
        {platform::TaskbarEdge::Bottom, {0, 738, 1024, 768}},
        {platform::TaskbarEdge::Top, {0, 0, 1024, 30}},
        {platform::TaskbarEdge::Left, {0, 0, 60, 768}},
        {platform::TaskbarEdge::Right, {1014, 0, 1024, 768}},
    };
    for (const auto& taskbar : edges) {
        surveyHost.taskbar = taskbar;
        form.trayClick();
        const ScreenOrigin expected = besideTaskbar(taskbar, size.width, size.height);
        EXPECT_EQ(form.left(), expected.left) << int(taskbar.edge);
        EXPECT_EQ(form.top(), expected.top) << int(taskbar.edge);
        EXPECT_TRUE(form.visible());
    }
    surveyHost.taskbarKnown = false;
    form.trayClick();
    const ScreenOrigin corner = atWorkAreaCorner(surveyHost.work, size.width, size.height);
    EXPECT_EQ(form.left(), corner.left);
    EXPECT_EQ(form.top(), corner.top);
    EXPECT_TRUE(surveyHost.loggedLine("Show FormSiteSurvey"));
    EXPECT_TRUE(surveyHost.loggedLine("Top: " + std::to_string(corner.top)));
    EXPECT_EQ(surveyHost.pending, PendingAction::SiteSurvey);
}

// With linkCheck failing, the window is not shown and the connection trouble notice is closed
// once.
TEST_F(SiteSurveyTest, TheTrayClickWithTheRouterOutOfReachLeavesTheWindowClosed) {
    surveyHost.linkUp = false;
    form.trayClick();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(surveyHost.troubleClosed, 1);
    EXPECT_EQ(surveyHost.pending, PendingAction::SiteSurvey);
}

// The first close shows the balloon and stops the link poll. Once minimise reads "1", an Escape
// close hides the window without another balloon.
TEST_F(SiteSurveyTest, ClosingShowsTheBalloonUntilItWasClicked) {
    form.show();
    form.close();
    EXPECT_EQ(surveyHost.balloons, std::vector<std::string>{text(Msg::BalloonCaption)});
    EXPECT_TRUE(form.closed());
    EXPECT_FALSE(form.linkStatePollTimer.enabled());
    surveyHost.minimise = "1";
    form.show();
    kit::testing::pressKey(form, kit::kKeyEscape);
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(surveyHost.balloons.size(), 1u);
}

// Connecting.

class SiteSurveyConnectTest : public SiteSurveyTest {
  protected:
    // Each connect test starts from a finished scan with the three default rows.
    void SetUp() override {
        openAndSettle();
        ASSERT_EQ(form.WirelessListView.count(), 3);
    }
    void select(const std::string& ssid) {
        const int row = rowOf(ssid);
        ASSERT_GE(row, 0);
        form.WirelessListView.selectOnly(row);
    }
    // A new survey that finds `survey`, then Connect on the network `ssid`.
    void connectAfterRescan(const std::string& survey, const std::string& ssid) {
        router.surveyBody = survey;
        form.btnSiteSurvey.click();
        settle(5000);
        select(ssid);
        form.btnConnect.click();
    }
};

// Home is auth 2 and encrypt 4 in the scan, so Connect asks for a key with those codes and sends
// nothing yet. With joinPolls 1, the join completes on the first get_state poll within 2000 ms,
// and busyCount is 1 only while it runs.
TEST_F(SiteSurveyConnectTest, ARightKeyJoinsAndMarksTheRow) {
    select("Home");
    form.btnConnect.click();
    ASSERT_EQ(surveyHost.keyRequests.size(), 1u);
    channel::NetworkKey request = surveyHost.keyRequests[0];
    EXPECT_EQ(request.ssid, "Home");
    EXPECT_EQ(request.auth, 2);
    EXPECT_EQ(request.encrypt, 4);
    EXPECT_EQ(request.keyIndex, 0);
    EXPECT_EQ(sent("wlc_connect"), 0);

    request.key = router.rightKey;
    form.connectWithKey(request);
    EXPECT_TRUE(sentWith("wl_key=correcthorse"));
    EXPECT_TRUE(surveyHost.connecting);
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabSiteSurveyMsg1Connecting));
    EXPECT_EQ(kit::busyCount(), 1);

    time.advance(2000);
    const int home = rowOf("Home");
    EXPECT_EQ(form.WirelessListView.cellText(home, ColumnConnected),
              text(Msg::LabSiteSurveyMsg2WANConnect));
    EXPECT_EQ(form.btnConnect.caption(), text(Msg::SiteSurveybtnDisconnect));
    EXPECT_EQ(form.LabPathwiseMsg1.caption(), "Home");
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetWireless));
    EXPECT_FALSE(surveyHost.connecting);
    EXPECT_EQ(kit::busyCount(), 0);

    // Disconnect.
    form.btnConnect.click();
    // Disconnect names the joined network in its request.
    EXPECT_TRUE(sentWith("connected_ssid=Home"));
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabSiteSurveyMsg1Disconnecting));
    time.advance(2000);
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetWirelessNotConn));
    EXPECT_EQ(form.WirelessListView.cellText(home, ColumnConnected), "");
    EXPECT_EQ(form.btnConnect.caption(), text(Msg::SiteSurveybtnConnect));
}

// The notice follows the join through the window's poll: closing the window closes it, instead
// of leaving it open with nothing to end it.
TEST_F(SiteSurveyConnectTest, TheConnectingNoticeClosesWithTheWindow) {
    // joinPolls 100 keeps the join running past the 2000 ms advance, so the notice is still open
    // when Escape arrives.
    router.joinPolls = 100;
    select("Home");
    form.btnConnect.click();
    channel::NetworkKey request = surveyHost.keyRequests.at(0);
    request.key = router.rightKey;
    form.connectWithKey(request);
    time.advance(2000);
    ASSERT_TRUE(surveyHost.connecting);
    kit::testing::pressKey(form, kit::kKeyEscape);
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(surveyHost.connecting);
}

// Escape while wlc_disconnect or wlc_connect waits for the router closes the window at once and
// says nothing: the cancel is the user's own act, not a failure to report.
TEST_F(SiteSurveyConnectTest, EscapeDuringConnectOrDisconnectClosesWithoutAFailureNotice) {
    select("Home");
    form.connectWithKey(channel::NetworkKey{"Home", 2, 4, router.rightKey, 0});
    time.advance(2000);
    ASSERT_EQ(form.btnConnect.caption(), text(Msg::SiteSurveybtnDisconnect));

    // Each exchange now waits 2500 ms, so the queued Escape is handled while the disconnect still
    // waits.
    http.setLatency(2500, kit::sleepMs);
    kit::testing::pressKey(form, kit::kKeyEscape);
    form.btnConnect.click(); // Disconnect
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(surveyHost.messages.empty());

    // Latency back to 0 so the reopened window can scan and fill the list before the second round.
    http.setLatency(0, kit::sleepMs);
    openAndSettle();
    select("Home");
    http.setLatency(2500, kit::sleepMs);
    kit::testing::pressKey(form, kit::kKeyEscape);
    form.connectWithKey(channel::NetworkKey{"Home", 2, 4, router.rightKey, 0});
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(surveyHost.couldNotConnect.empty());
    EXPECT_TRUE(surveyHost.messages.empty());
    EXPECT_FALSE(surveyHost.connecting);
}

// Closed while its survey worker waits for a silent router: the worker's exchange ends at once
// and nothing more is sent for that opening.
TEST_F(SiteSurveyTest, ClosingWhileTheSurveyWorkerWaitsCancelsItsExchange) {
    http.setLatency(60000, kit::sleepMs);
    form.show();
    // false means the worker is still waiting on the 60 s latency after 1 s.
    ASSERT_FALSE(kit::waitForWorkers(1000));
    const size_t sentBefore = http.requestCount();
    ASSERT_GE(sentBefore, 1u);
    form.close();
    // Closing ends the exchange, so the worker finishes within 500 ms instead of the rest of the
    // minute.
    EXPECT_TRUE(kit::waitForWorkers(500));
    kit::processMessages();
    EXPECT_EQ(http.requestCount(), sentBefore);
    EXPECT_FALSE(form.scanRunning());
    EXPECT_TRUE(form.btnSiteSurvey.enabled());
}

// Cancel on the notice sends the router back to its stored profiles only while it has not joined:
// a retry then would undo the join.
TEST_F(SiteSurveyConnectTest, CancellingTheNoticeKeepsAJoinThatSucceeded) {
    // wlc_state 1 is still joining and gets one retry_wlprofile; 2 is joined and gets none.
    for (const int state : {1, 2}) {
        SCOPED_TRACE(state);
        router.wlcState = state;
        const int retriesBefore = sent("retry_wlprofile");
        ui::CancelJoin(channel);
        EXPECT_EQ(sent("retry_wlprofile") - retriesBefore, state == 2 ? 0 : 1);
    }
}

// A join that fails with a key sets the mismatch title and asks for Home's key again, with nothing
// left busy.
TEST_F(SiteSurveyConnectTest, AWrongKeyAsksAgainWithTheMismatchTitle) {
    select("Home");
    form.btnConnect.click();
    channel::NetworkKey request = surveyHost.keyRequests.at(0);
    request.key = "wrongkey";
    form.connectWithKey(request);
    time.advance(2000);
    EXPECT_FALSE(surveyHost.connecting);
    EXPECT_TRUE(surveyHost.mismatch);
    ASSERT_EQ(surveyHost.keyRequests.size(), 2u);
    EXPECT_EQ(surveyHost.keyRequests[1].ssid, "Home");
    EXPECT_EQ(form.LabConnectInternet.caption(), text(Msg::LabConnectInternetWirelessNotConn));
    EXPECT_EQ(kit::busyCount(), 0);
}

// joinPolls 1000 keeps the router joining. Over 120 s the form sends at least 50 more get_state
// polls, keeps the notice open and does not ask for the key again.
TEST_F(SiteSurveyConnectTest, AJoinThatTakesLongKeepsPollingWithoutGivingUp) {
    router.joinPolls = 1000;
    select("Home");
    form.btnConnect.click();
    channel::NetworkKey request = surveyHost.keyRequests.at(0);
    request.key = router.rightKey;
    form.connectWithKey(request);
    const int polls = sent("get_state");
    time.advance(120000);
    EXPECT_GE(sent("get_state"), polls + 50);
    EXPECT_TRUE(surveyHost.connecting);
    EXPECT_EQ(form.LabPathwiseMsg2.caption(), text(Msg::LabSiteSurveyMsg1Connecting));
    EXPECT_EQ(surveyHost.keyRequests.size(), 1u);
}

// Encrypt 0 needs no key prompt; the connect goes out with an empty key and index 0.
TEST_F(SiteSurveyConnectTest, AnOpenNetworkJoinsWithoutAKey) {
    select("Cafe");
    form.btnConnect.click();
    EXPECT_TRUE(surveyHost.keyRequests.empty());
    EXPECT_TRUE(sentWith("wl_encrypt=0&wl_key=&wl_keyIndex=0"));
    EXPECT_TRUE(surveyHost.connecting);
    time.advance(2000);
    EXPECT_EQ(form.LabPathwiseMsg1.caption(), "Cafe");
    EXPECT_FALSE(surveyHost.connecting);
}

// A failed open join has no key to blame, so no mismatch title and no key prompt follow.
TEST_F(SiteSurveyConnectTest, AFailedOpenJoinOnlyShowsNotConnected) {
    router.joinFails = true;
    select("Cafe");
    form.btnConnect.click();
    time.advance(2000);
    EXPECT_TRUE(surveyHost.keyRequests.empty());
    EXPECT_FALSE(surveyHost.connecting);
    EXPECT_FALSE(surveyHost.mismatch);
    EXPECT_EQ(form.LabPathwiseMsg2.caption(), text(Msg::LabSiteSurveyMsg1NotConn));
}

// Stored's profile has the same auth 2 and encrypt 4 as the scan, so its key is sent without a
// prompt.
TEST_F(SiteSurveyConnectTest, AStoredProfileThatFitsIsUsedWithItsKey) {
    select("Stored");
    form.btnConnect.click();
    EXPECT_TRUE(surveyHost.keyRequests.empty());
    EXPECT_TRUE(sentWith("wl_key=s3cret"));
    EXPECT_TRUE(surveyHost.connecting);
}

// The stored auth 3 differs from the scanned auth 2, so the profile edit is offered instead of a
// connect.
TEST_F(SiteSurveyConnectTest, AStoredProfileThatDoesNotFitOffersTheProfileEdit) {
    connectAfterRescan("Stored,11,2,4,70,00:11:22:33:44:77,1,3,4,s3cret,0", "Stored");
    ASSERT_EQ(surveyHost.edits.size(), 1u);
    EXPECT_EQ(surveyHost.edits[0].auth, 3);
    EXPECT_EQ(surveyHost.edits[0].key, "s3cret");
    EXPECT_EQ(sent("wlc_connect"), 0);
}

// Encrypt 1 asks with key index 1, not the 0 used for Home.
TEST_F(SiteSurveyConnectTest, AWepNetworkAsksWithKeyIndexOne) {
    connectAfterRescan("Old,1,1,1,70,00:11:22:33:44:88,1", "Old");
    ASSERT_EQ(surveyHost.keyRequests.size(), 1u);
    EXPECT_EQ(surveyHost.keyRequests[0].keyIndex, 1);
}

// Over Wi-Fi with disconnectInfo "0", Connect first shows Mesg2_Error27 modally: No stops it and
// yes leads to the key prompt. With "1" the third Connect adds no message, so the count stays at
// two.
TEST_F(SiteSurveyConnectTest, OverWifiTheWarningCanStopTheConnect) {
    surveyHost.usb = false;
    surveyHost.disconnectInfo = "0";
    surveyHost.answerNo = true;
    select("Home");
    form.btnConnect.click();
    ASSERT_EQ(surveyHost.messages.size(), 1u);
    EXPECT_EQ(surveyHost.messages[0], std::make_pair(Msg::Mesg2_Error27, true));
    EXPECT_TRUE(surveyHost.keyRequests.empty());
    surveyHost.answerNo = false;
    form.btnConnect.click();
    EXPECT_EQ(surveyHost.keyRequests.size(), 1u);
    surveyHost.disconnectInfo = "1"; // "Don't show this message again"
    form.btnConnect.click();
    EXPECT_EQ(surveyHost.messages.size(), 2u);
    EXPECT_EQ(surveyHost.keyRequests.size(), 2u);
}

TEST_F(SiteSurveyConnectTest, ARefusedConnectFromTheKeyPromptIsReportedModally) {
    // Only wlc_connect fails, with status 500; every other request gets an empty successful
    // answer.
    http.setHandler([](const platform::HttpRequest& r) {
        return r.url.find("wlc_connect") != std::string::npos ? ScriptedHttp::status(500, "Error")
                                                              : ScriptedHttp::ok("");
    });
    form.connectWithKey(channel::NetworkKey{"Home", 2, 4, "whatever", 0});
    // A refusal from the key prompt's path goes to showCouldNotConnect as modal, and the
    // connecting notice never opens.
    ASSERT_EQ(surveyHost.couldNotConnect.size(), 1u);
    EXPECT_EQ(surveyHost.couldNotConnect[0], std::make_pair(std::string("Home"), true));
    EXPECT_FALSE(surveyHost.connecting);
}

// Guest sharing.

TEST_F(SiteSurveyTest, TheGuestSwitchSendsTheChoiceOnlyWhenTheUserChangesIt) {
    // Setting the switch from the router's answer sends nothing. A click sends set_guest with the
    // guest name, reports success and puts the quoted name in the label.
    openAndSettle();
    EXPECT_TRUE(form.RBGuestSSIDDisable.checked());
    EXPECT_EQ(sent("set_guest"), 0); // set from code while loading
    EXPECT_FALSE(form.btnGuestSetting.enabled());
    form.RBGuestSSIDEnable.click();
    EXPECT_EQ(sent("set_guest"), 1);
    EXPECT_TRUE(sentWith("wl_ssid=Guests"));
    EXPECT_TRUE(form.btnGuestSetting.enabled());
    ASSERT_FALSE(surveyHost.messages.empty());
    EXPECT_EQ(surveyHost.messages.back().first, Msg::Mesg2_Success1);
    EXPECT_NE(form.LabGuestSSIDMsg.caption().find("\"Guests\""), std::string::npos);
}

TEST_F(SiteSurveyTest, AfterAFailedGuestReadTheSwitchNeverSendsAnEmptyName) {
    // After the failed read there is no guest name, so Enable reports Mesg2_Fail1 and sends
    // nothing.
    router.failGuest = true;
    openAndSettle();
    EXPECT_TRUE(form.RBGuestSSIDDisable.checked());
    settle(3000);
    form.RBGuestSSIDEnable.click();
    EXPECT_EQ(sent("set_guest"), 0);
    EXPECT_EQ(surveyHost.messages.back().first, Msg::Mesg2_Fail1);
    // Once the router answers, the switch reads the name first and sends it.
    router.failGuest = false;
    settle(3000);
    form.RBGuestSSIDDisable.click();
    form.RBGuestSSIDEnable.click();
    EXPECT_EQ(sent("set_guest"), 1);
    EXPECT_TRUE(sentWith("wl_ssid=Guests"));
}

TEST_F(SiteSurveyTest, TheBrokenLinkPictureFollowsTheComputersWifi) {
    // Over the computer's Wi-Fi the host network is checked on a timer. After 3000 ms on another
    // network, the broken link picture, the grey earth and the hand cursor show; on Private the
    // plain picture returns.
    surveyHost.usb = false;
    form.show();
    EXPECT_TRUE(form.hostWifiCheckTimer.enabled());
    surveyHost.hostSsid = "Neighbour";
    time.advance(3000);
    EXPECT_EQ(form.spPngImageConnectPathwise.imageIndex(), 1);
    EXPECT_TRUE(form.spPngImageGrayEarth.visible());
    EXPECT_TRUE(form.spPngImageConnectPathwise.handCursor());
    surveyHost.hostSsid = "Private";
    time.advance(3000);
    EXPECT_EQ(form.spPngImageConnectPathwise.imageIndex(), 0);
    EXPECT_FALSE(form.spPngImageGrayEarth.visible());
    settle(6000);
}

} // namespace
