#include "ChannelFixture.h"
#include "channel/TransportLog.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"

#include <atomic>
#include <stdexcept>

namespace {

using namespace channel;
using platform::HttpFailure;
using platform::HttpResponse;
using platform::ScriptedHttp;

using TransportTest = ChannelTest;

const char* const kVersionUrl = "http://router.test/utilityRequest.cgi?action_mode=get_version";
const char* const kVersionReply = "firmver=1 utilityver=2 compatiblever=3";

HttpResponse cancelled() {
    HttpResponse r;
    r.failure = HttpFailure::Cancelled;
    r.errorText = "cancelled";
    return r;
}

HttpResponse unreadable(const std::string& errorText) {
    HttpResponse r;
    r.failure = HttpFailure::ResultUnread;
    r.status = 200;
    r.errorText = errorText;
    return r;
}

TEST_F(TransportTest, RefusesSilentlyWithoutTheRoutersAddressOrWhileClosing) {
    for (const char* server : {"", "0.0.0.0"}) {
        host.dhcpServer = server;
        logLines.clear();
        EXPECT_FALSE(channel.sendCommand_Version());
        EXPECT_FALSE(channel.sendCommand_WLProfile(kDirectionSet, {}));
        // Only the builders' own lines: the transport neither logs nor touches the timers.
        EXPECT_EQ(log().size(), 2u);
    }
    host.dhcpServer = "192.168.8.1";
    host.closingFlag = true;
    EXPECT_FALSE(channel.sendCommand_Version());
    EXPECT_FALSE(channel.sendCommand_EditProfile({}));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_EQ(host.pauses, 0);
}

struct FailureCase {
    const char* name;
    HttpResponse reply;
    bool tokenKept;
    std::vector<std::string> logTail; // the lines after "TNMHTTP->Post : "
};

TEST_F(TransportTest, FailureTable) {
    const std::string url = kVersionUrl;
    const FailureCase cases[] = {
        // A refused command keeps the session; only a refused login or the login page ends it.
        {"not found",
         ScriptedHttp::status(404, "Not Found", kVersionReply),
         true,
         {"Setting Failed : " + url}},
        {"server error",
         ScriptedHttp::status(500, "Internal Server Error"),
         true,
         {"Setting Failed : " + url}},
        {"unauthorized",
         ScriptedHttp::status(401, "Unauthorized"),
         false,
         {"Setting Failed : " + url}},
        {"forbidden", ScriptedHttp::status(403, "Forbidden"), false, {"Setting Failed : " + url}},
        {"back to login",
         ScriptedHttp::ok("<script>location.replace(\"index.asp\")</script>"),
         false,
         {"Token Timeout : " + url}},
        {"back to login upper",
         ScriptedHttp::ok("LOCATION.REPLACE(\"INDEX.ASP\");"),
         false,
         {"Token Timeout : " + url}},
        {"unreadable",
         unreadable("Connection Closed Gracefully."),
         true,
         {"Get Post Result Failed : " + url, "Connection Closed Gracefully"}},
        {"too short", ScriptedHttp::ok("firmver=1"), true, {"Setting Success : " + url}},
        {"longer than the cap",
         ScriptedHttp::ok(std::string(platform::kMaxReplyBytes + 1, 'x')),
         true,
         {"Get Post Result Failed : " + url, "the reply is longer than 262144 bytes"}},
        // A window closed during the exchange: nothing failed, no cool-down.
        {"cancelled", cancelled(), true, {"Post Cancelled : " + url}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        channel.setSessionToken("norvane_token=abc;");
        host.running = {true, true};
        logLines.clear();
        http.queue(c.reply);

        EXPECT_FALSE(channel.sendCommand_Version());

        // Only the cancel is told apart: its caller reports nothing.
        EXPECT_EQ(channel.cancelled(), std::string(c.name) == "cancelled");
        EXPECT_EQ(channel.sessionToken(), c.tokenKept ? "norvane_token=abc;" : "");
        std::vector<std::string> expected{"sendCommand_Version (WizcfgStatus = WAIT_VERSION)",
                                          "TNMHTTP->Post : " + url};
        expected.insert(expected.end(), c.logTail.begin(), c.logTail.end());
        EXPECT_EQ(log(), expected);
        EXPECT_TRUE(host.running.notification);
        EXPECT_TRUE(host.running.wlcState);
        EXPECT_FALSE(channel.blocked());
    }
}

// A fault inside the HTTP client is a failed exchange, never a window left waiting for it.
TEST_F(TransportTest, AClientThatThrowsFailsTheCommand) {
    http.setHandler([](const platform::HttpRequest&) -> platform::HttpResponse {
        throw std::runtime_error("client broke");
    });
    EXPECT_FALSE(channel.sendCommand_Version());
    EXPECT_TRUE(host.running.notification);
}

TEST_F(TransportTest, SuccessSendsTheTokenAsCookieAndResumesTimers) {
    channel.setSessionToken("norvane_token=abc;");
    host.running = {true, false};
    http.queueOk(kVersionReply);
    EXPECT_TRUE(channel.sendCommand_Version());
    EXPECT_EQ(channel.snapshot().versions.firmver, "1");
    const auto request = http.requests().front();
    ASSERT_EQ(request.headers.size(), 2u);
    EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{
                                      "Content-Type", "application/x-www-form-urlencoded"}));
    EXPECT_EQ(request.headers[1],
              (std::pair<std::string, std::string>{"Cookie", "norvane_token=abc;"}));
    EXPECT_EQ(log().back(), std::string("Setting Success : ") + kVersionUrl);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(host.resumes, 1);
    EXPECT_TRUE(host.running.notification);
    EXPECT_FALSE(host.running.wlcState);

    channel.setSessionToken("");
    http.queueOk(kVersionReply);
    EXPECT_TRUE(channel.sendCommand_Version());
    EXPECT_EQ(http.requests().back().headers.size(), 1u); // no Cookie without a token
}

TEST_F(TransportTest, LoginTakesTheFirstHeaderItemWithTheTokenKey) {
    channel.setSessionToken("old");
    http.queueOk("", "Set-Cookie: norvane_token=XyZ123; path=/\r\n"
                     "Set-Cookie: norvane_token=second; path=/\r\n");
    EXPECT_TRUE(channel.sendCommand_SupervisorCode("MTIzNDU2Nzg="));
    EXPECT_EQ(channel.sessionToken(), "norvane_token=XyZ123;");
    const auto request = http.requests().back();
    EXPECT_EQ(request.url, "http://router.test/utilitylogin.cgi?supervisor_code=MTIzNDU2Nzg=");
    EXPECT_EQ(request.headers.size(), 1u); // the old session ended when the login started
}

TEST_F(TransportTest, LoginWithoutTokenSucceedsWithAnEmptyToken) {
    channel.setSessionToken("norvane_token=old;");
    http.queueOk("wrong code");
    EXPECT_TRUE(channel.sendCommand_SupervisorCode("d3Jvbmc="));
    EXPECT_EQ(channel.sessionToken(), "");
}

TEST_F(TransportTest, LoginThatFailsLeavesNoToken) {
    channel.setSessionToken("norvane_token=old;");
    http.queue(ScriptedHttp::status(404, "Not Found"));
    EXPECT_FALSE(channel.sendCommand_SupervisorCode("MTIzNDU2Nzg="));
    EXPECT_EQ(channel.sessionToken(), "");
}

TEST_F(TransportTest, SecretsNeverReachTheLog) {
    http.queueOk("", "Set-Cookie: norvane_token=SECRETTOKEN; path=/\r\n");
    channel.sendCommand_SupervisorCode("MTIzNDU2Nzg=");
    http.queueOk("");
    channel.sendCommand_PrivateWLAP(kDirectionSet, {"Net", 0, 2, 4, 0, "", "wpasecret"});
    ProfileList profiles;
    profiles.count = 1;
    profiles.profiles[0] = {"C", 2, 4, "profilesecret", 0, 0};
    http.queueOk("");
    channel.sendCommand_ConProfile(kDirectionSet, profiles);
    WanSettings wan;
    wan.wanType = kWanPppoe;
    wan.wan_pppoe_passwd = "pppsecret";
    http.queueOk("");
    channel.sendCommand_WANInfo(kDirectionSet, wan);

    for (const std::string& line : log())
        for (const char* secret :
             {"MTIzNDU2Nzg", "SECRETTOKEN", "wpasecret", "profilesecret", "pppsecret"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_TRUE(logged("TNMHTTP->Post : http://router.test/utilitylogin.cgi?supervisor_code=***"));
    EXPECT_TRUE(logged("Setting Success : http://router.test/utilityRequest.cgi?"
                       "action_mode=set_private&wl_ssid=Net&wl_hidden=0&wl_auth=2&wl_encrypt=4"
                       "&wl_key=***&wl_keyIndex=0"));
}

TEST(TransportLogTest, MasksOnlySecretParameters) {
    EXPECT_EQ(MaskSecrets("http://h/p?action_mode=x&wl_key=a&wl12_key=b&con3_key=c&wl_ssid=d"
                          "&access_code=1&wan_pppoe_passwd=p&monkey=m&wlx_key=k"),
              "http://h/p?action_mode=x&wl_key=***&wl12_key=***&con3_key=***&wl_ssid=d"
              "&access_code=***&wan_pppoe_passwd=***&monkey=m&wlx_key=k");
    EXPECT_EQ(MaskSecrets("http://h/p"), "http://h/p");
    EXPECT_EQ(MaskSecrets("http://h/p?wl_key="), "http://h/p?wl_key=***");
}

TEST(TransportLogTest, ClassifiesClientErrorsInOrder) {
    EXPECT_EQ(ClassifyError("Connect timed out."), "Connect timed out");
    EXPECT_EQ(ClassifyError("HTTP/1.1 401 Unauthorized"), "401 UnAuthentication");
    EXPECT_EQ(ClassifyError("Socket Error # 10061 Connection refused."), "Socket Error 10061");
    EXPECT_EQ(ClassifyError("Connection Closed Gracefully."), "Connection Closed Gracefully");
    EXPECT_EQ(ClassifyError("Connect timed out 401"), "Connect timed out");
    EXPECT_EQ(ClassifyError("Host not found"), "Host not found");
}

TEST_F(TransportTest, AFailedPostBlocksTheChannelForFiveSeconds) {
    http.queueTransportError("Socket Error # 10061 Connection refused.");
    host.running = {true, true};
    std::vector<bool> attemptsDuringCoolDown;
    kit::Timer other(1000);
    other.onTimer = [&] { attemptsDuringCoolDown.push_back(channel.sendCommand_WLCState()); };
    other.setEnabled(true);

    const uint32_t start = kit::tickCount();
    EXPECT_FALSE(channel.sendCommand_Version());
    const uint32_t spent = kit::tickCount() - start;
    other.setEnabled(false);

    EXPECT_GE(spent, 5000u);
    EXPECT_LT(spent, 5600u);
    EXPECT_GE(attemptsDuringCoolDown.size(), 4u);
    for (bool sent : attemptsDuringCoolDown)
        EXPECT_FALSE(sent);
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_TRUE(logged(std::string("Post Failed : ") + kVersionUrl));
    EXPECT_TRUE(logged("Socket Error 10061"));
    EXPECT_FALSE(channel.blocked());
    EXPECT_TRUE(host.running.notification);

    // After the cool-down the next command is tried again.
    http.queueOk(kVersionReply);
    EXPECT_TRUE(channel.sendCommand_Version());
    EXPECT_EQ(http.requestCount(), 2u);
}

TEST_F(TransportTest, ClosingEndsTheCoolDownWithinOneRound) {
    http.queueTransportError("Connect timed out.");
    kit::Timer closer(1200);
    closer.onTimer = [&] { host.closingFlag = true; };
    closer.setEnabled(true);
    const uint32_t start = kit::tickCount();
    EXPECT_FALSE(channel.sendCommand_Version());
    closer.setEnabled(false);
    const uint32_t spent = kit::tickCount() - start;
    EXPECT_GE(spent, 1200u);
    EXPECT_LT(spent, 1200u + 600u);
    EXPECT_FALSE(channel.blocked());
    EXPECT_TRUE(logged("Connect timed out"));
}

TEST_F(TransportTest, SettingsPathReportsHttpErrorsAsFailedPosts) {
    http.queue(ScriptedHttp::status(401, "Unauthorized"));
    EXPECT_FALSE(channel.sendCommand_EditProfile({}));
    EXPECT_EQ(log().back(),
              "Post Failed : http://router.test/utilityRequest.cgi?action_mode=modify_wlprofile"
              "&wl_ssid=&wl_auth=0&wl_encrypt=0&wl_key=***&wl_keyIndex=0");
    EXPECT_FALSE(channel.blocked());
    http.queueOk("");
    EXPECT_TRUE(channel.sendCommand_EditProfile({}));
    // The router's back-to-login page comes with "200 OK" but took nothing.
    channel.setSessionToken("norvane_token=abc;");
    http.queueOk("<script>location.replace(\"index.asp\")</script>");
    EXPECT_FALSE(channel.sendCommand_EditProfile({}));
    EXPECT_EQ(log().back().rfind("Token Timeout : ", 0), 0u) << log().back();
    EXPECT_EQ(channel.sessionToken(), "");
}

TEST_F(TransportTest, SettingsPostFromAnotherThreadWaitsOutTheCoolDownInsteadOfFailing) {
    http.queueTransportError("Connect timed out.");
    std::atomic<int> posted{-1};
    std::unique_ptr<platform::Thread> worker;
    kit::Timer startWorker(1000);
    startWorker.onTimer = [&] {
        startWorker.setEnabled(false);
        worker = std::make_unique<platform::Thread>(
            [&] { posted = channel.sendCommand_EditProfile({}) ? 1 : 0; });
    };
    startWorker.setEnabled(true);
    http.setHandler([](const platform::HttpRequest&) { return ScriptedHttp::ok(""); });
    EXPECT_FALSE(channel.sendCommand_Version());
    ASSERT_TRUE(worker);
    worker->join();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(http.requestCount(), 2u);
}

TEST_F(TransportTest, ObserversSeeEachParsedReplyAndMayFailIt) {
    std::vector<int> seen;
    bool refuse = false;
    const ReplySubscription subscription =
        channel.addReplyObserver([&](int code, DeviceState& state) {
            seen.push_back(code);
            return !(refuse && state.notifications.count > 0);
        });
    http.queueOk("a,00:11:22:33:44:55,5");
    EXPECT_TRUE(channel.sendCommand_Notification(kDirectionGet));
    refuse = true;
    http.queueOk("a,00:11:22:33:44:55,5");
    EXPECT_FALSE(channel.sendCommand_Notification(kDirectionGet));
    EXPECT_TRUE(logged("Setting Success : http://router.test/utilityRequest.cgi?"
                       "action_mode=get_notification"));
    http.queue(ScriptedHttp::status(404, "Not Found"));
    channel.sendCommand_Notification(kDirectionGet);
    EXPECT_EQ(seen, (std::vector<int>{26, 26}));
}

// A router that takes the request and says nothing: every exchange ends at the silence deadline
// (3 s on the main path, 5 s on the settings path) instead of waiting for it.
TEST_F(TransportTest, ASilentRouterEndsEachPathAtItsDeadline) {
    http.setLatency(60000, kit::sleepMs);
    for (const bool settings : {false, true}) {
        SCOPED_TRACE(settings ? "settings path" : "main path");
        const uint32_t start = kit::tickCount();
        EXPECT_FALSE(settings ? channel.sendCommand_EditProfile({})
                              : channel.sendCommand_Version());
        const uint32_t spent = kit::tickCount() - start;
        EXPECT_GE(spent, settings ? 5000u : 3000u);
        // The main path then sits out its cool-down of 5 s.
        EXPECT_LT(spent, settings ? 5200u : 8600u);
        EXPECT_TRUE(logged("Read timed out."));
    }
}

// Escape pressed while the UI thread waits for a silent router cancels the exchange: the close
// runs long before the deadline, and the outcome is no failure (no cool-down, session kept).
TEST_F(TransportTest, ACloseRequestDuringAnExchangeCancelsItAtOnce) {
    channel.setSessionToken("norvane_token=abc;");
    http.setLatency(60000, kit::sleepMs);
    uint32_t pressedAt = 0;
    uint32_t closedAt = 0;
    bool closedWhileWaiting = true;
    // A key arriving while the UI thread waits (timers do not run then): the system queues it.
    kit::startThread([&] {
        kit::sleepMs(1000);
        kit::headless().send([&] {
            pressedAt = kit::tickCount();
            kit::headless().queueInput(
                [&] {
                    closedAt = kit::tickCount();
                    closedWhileWaiting = kit::inExchangeWait();
                },
                true);
        });
    });
    bool sent = true;
    bool cancelled = false;
    kit::Timer poll(500);
    poll.onTimer = [&] {
        poll.setEnabled(false);
        sent = channel.sendCommand_Version();
        cancelled = channel.cancelled();
    };
    poll.setEnabled(true);

    time.advance(1500);
    EXPECT_FALSE(sent);
    EXPECT_TRUE(cancelled);
    ASSERT_NE(closedAt, 0u);
    EXPECT_FALSE(closedWhileWaiting);
    EXPECT_GE(pressedAt, 1000u);
    // Long before the silence deadline (sent at 500, cut at 3500) would have ended it.
    EXPECT_LT(closedAt, 3500u);
    EXPECT_TRUE(logged(std::string("Post Cancelled : ") + kVersionUrl));
    EXPECT_FALSE(channel.blocked());
    EXPECT_EQ(channel.sessionToken(), "norvane_token=abc;");
}

// An observer is told of replies only while its subscription lives: once ended, by its owner
// going or by end(), the channel no longer calls it, and the others stay.
TEST_F(TransportTest, AnObserverIsToldNothingOnceItsSubscriptionEnded) {
    int first = 0, second = 0;
    ReplySubscription kept =
        channel.addReplyObserver([&](int, DeviceState&) { return ++first > 0; });
    {
        const ReplySubscription gone =
            channel.addReplyObserver([&](int, DeviceState&) { return ++second > 0; });
        http.queueOk("a,00:11:22:33:44:55,5");
        channel.sendCommand_Notification(kDirectionGet);
    }
    http.queueOk("a,00:11:22:33:44:55,5");
    channel.sendCommand_Notification(kDirectionGet);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    ReplySubscription moved = std::move(kept);
    kept.end(); // ended already by the move: nothing happens
    http.queueOk("a,00:11:22:33:44:55,5");
    channel.sendCommand_Notification(kDirectionGet);
    EXPECT_EQ(first, 3);
    moved.end();
    http.queueOk("a,00:11:22:33:44:55,5");
    channel.sendCommand_Notification(kDirectionGet);
    EXPECT_EQ(first, 3);
}

// A worker whose window closes while it waits for a silent router: its exchange ends at once as
// cancelled (not at the silence deadline), the command it sends next is not tried, and only that
// thread's outcome reads cancelled.
TEST_F(TransportTest, AWorkersCommandsEndCancelledOnceItsWindowCloses) {
    http.setLatency(60000, kit::sleepMs);
    std::atomic<bool> windowClosed{false};
    std::atomic<bool> firstSent{true};
    std::atomic<bool> secondSent{true};
    std::atomic<bool> workerSawCancel{false};
    std::atomic<uint32_t> endedAt{0};
    kit::startThread([&] {
        channel::CancelScope cancel(channel, [&] { return windowClosed.load(); });
        firstSent = channel.sendCommand_Version();
        endedAt = kit::tickCount();
        secondSent = channel.sendCommand_GetLanIP();
        workerSawCancel = channel.cancelled();
    });
    // The loop runs until the worker waits for its reply.
    ASSERT_FALSE(kit::waitForWorkers(1000));
    windowClosed = true;
    ASSERT_TRUE(kit::waitForWorkers(500));
    EXPECT_FALSE(firstSent);
    EXPECT_FALSE(secondSent);
    EXPECT_TRUE(workerSawCancel);
    EXPECT_LT(endedAt, 1500u);
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_TRUE(logged(std::string("Post Cancelled : ") + kVersionUrl));
    EXPECT_FALSE(channel.blocked());
    EXPECT_FALSE(channel.cancelled());
    // The scope ended with its worker: this thread's commands go through as before.
    http.setLatency(0, kit::sleepMs);
    http.queueOk(kVersionReply);
    EXPECT_TRUE(channel.sendCommand_Version());
}

// While the UI thread waits for a reply, its timers keep running; one that tries another
// command must not slip in and have its reply parsed under the wrong code.
TEST_F(TransportTest, ATimerDueDuringAnExchangeRunsAfterItAndItsCommandGoesThrough) {
    http.setLatency(2900, kit::sleepMs);
    http.queueOk(kVersionReply);
    http.queueOk(kVersionReply);
    std::vector<std::pair<uint32_t, bool>> polls;
    kit::Timer poll(1000);
    poll.onTimer = [&] {
        poll.setEnabled(false);
        const uint32_t firedAt = kit::tickCount();
        polls.emplace_back(firedAt, channel.sendCommand_Version());
    };
    poll.setEnabled(true);

    EXPECT_TRUE(channel.sendCommand_Version());
    EXPECT_TRUE(polls.empty());
    EXPECT_EQ(kit::tickCount(), 2900u);

    time.advance(0);
    EXPECT_EQ(polls, (std::vector<std::pair<uint32_t, bool>>{{2900, true}}));
    EXPECT_EQ(http.requestCount(), 2u);
}

// The worker's reply is held until this thread has asked for the channel and handled a message
// sent to it, which it does only inside its own command: waiting for its turn when exchanges
// are serialised, or waiting for its own reply when they are not. Only in the first case is the
// outstanding command still the worker's when the worker's reply is parsed.
TEST_F(TransportTest, ExchangesFromSeveralThreadsNeverInterleave) {
    platform::Event workerInFlight(true);
    platform::Event loopRan(true);
    std::atomic<int> codeWhileWorkerWaited{-1};
    http.setHandler([&](const platform::HttpRequest& request) {
        if (request.url.find("get_version") != std::string::npos)
            return ScriptedHttp::ok(kVersionReply);
        // A message sent to the UI thread: handled inside any wait of its own.
        kit::headless().send([&] { loopRan.set(); });
        workerInFlight.set();
        EXPECT_TRUE(loopRan.wait(5000));
        codeWhileWorkerWaited = channel.WizcfgStatus();
        return ScriptedHttp::ok("lan_ip=10.0.0.1");
    });
    std::atomic<bool> workerSent{false};
    // A kit worker, so that the virtual clock knows the UI thread may be waiting for it.
    kit::startThread([&] { workerSent = channel.sendCommand_GetLanIP(); });
    ASSERT_TRUE(workerInFlight.wait(5000));
    EXPECT_TRUE(channel.sendCommand_Version());
    ASSERT_TRUE(kit::waitForWorkers());
    EXPECT_TRUE(workerSent);
    EXPECT_EQ(codeWhileWorkerWaited, WAIT_GETLANIP);
    EXPECT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(channel.snapshot().lan_ip, "10.0.0.1");
    EXPECT_EQ(channel.snapshot().versions.firmver, "1");
}

// A worker fills the private network over and over while this thread copies it: every copy is
// whole, either cleared by the read or as one reply left it, never half of each.
TEST_F(TransportTest, ACopyOfTheRecordIsNeverTakenWhileAnExchangeFillsIt) {
    const std::string ssids[] = {std::string(32, 'a'), std::string(32, 'b')};
    const std::string keys[] = {std::string(64, 'A'), std::string(64, 'B')};
    std::atomic<int> turn{0};
    http.setHandler([&](const platform::HttpRequest&) {
        const int which = turn++ % 2;
        return ScriptedHttp::ok("wl_ssid=" + ssids[which] + " wl_hidden=0 wl_auth=3 wl_encrypt=4 " +
                                "wl_key=" + keys[which] + " wl_keyIndex=0");
    });
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    int torn = 0;
    {
        platform::Thread worker([&] {
            for (int i = 0; i < 2000; ++i)
                if (!channel.sendCommand_PrivateWLAP(kDirectionGet)) ++failures;
            done = true;
        });
        while (!done) {
            const PrivateNetwork copy = channel.snapshot().privateNetwork;
            const bool cleared = copy.wl_ssid.empty() && copy.wpaKey.empty();
            const bool whole = (copy.wl_ssid == ssids[0] && copy.wpaKey == keys[0]) ||
                               (copy.wl_ssid == ssids[1] && copy.wpaKey == keys[1]);
            if (!cleared && !whole) ++torn;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
}

TEST_F(TransportTest, AnotherThreadFailsAtOnceWhileTheChannelIsBlocked) {
    http.queueTransportError("Connect timed out.");
    std::atomic<int> workerResult{-1};
    kit::Timer startWorker(1000);
    std::unique_ptr<platform::Thread> worker;
    startWorker.onTimer = [&] {
        startWorker.setEnabled(false);
        worker = std::make_unique<platform::Thread>(
            [&] { workerResult = channel.sendCommand_Version() ? 1 : 0; });
        worker->join();
    };
    startWorker.setEnabled(true);
    EXPECT_FALSE(channel.sendCommand_Version());
    EXPECT_EQ(workerResult, 0);
    EXPECT_EQ(http.requestCount(), 1u);
}

} // namespace
