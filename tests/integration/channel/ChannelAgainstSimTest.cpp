// The channel over real HTTP against routersim, on real time: the cool-down, the time-outs and
// the message loop during waits are the real ones.
#include "SimAdmin.h"
#include "SimChannel.h"
#include "channel/Channel.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"
#include "platform/Threads.h"
#include "platform/http/SystemHttp.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace channel;

// Minimal ChannelHost for the tests. closing() reports closingFlag, which the timers below set to
// end a cool-down. pauseTimers hands back an empty set and resumeTimers ignores it, so the host
// itself keeps no timer state.
class Host : public ChannelHost {
  public:
    bool closing() const override { return closingFlag; }
    std::string currentDHCPServer() const override { return "192.168.8.1"; }
    PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const PausedTimers&) override {}
    // Set from timer callbacks and read by the channel through closing(). Once set, nothing clears
    // it for the rest of the test.
    std::atomic<bool> closingFlag{false};
};

class ChannelAgainstSimTest : public ::testing::Test {
  protected:
    // admin is built from sim, so sim must be declared before admin, as it is. The channel is
    // aimed at the simulator's loopback port.
    ChannelAgainstSimTest() : admin(sim) {
        channel = makeChannel("127.0.0.1:" + std::to_string(sim.port()));
    }

    // Every channel made here uses the system HTTP clients and a log sink. The sink stamps each
    // line with kit::tickCount() under logLock, so lines from a worker thread cannot interleave
    // with the vector. loggedAt later reads these stamps to time events.
    std::unique_ptr<Channel> makeChannel(const std::string& router) {
        ChannelSetup setup;
        setup.routerHost = router;
        setup.httpClients = platform::systemHttpClients();
        setup.log = [this](const std::string& line) {
            platform::ScopedLock hold(logLock);
            logLines.push_back({kit::tickCount(), line});
        };
        return std::make_unique<Channel>(host, setup);
    }
    // When the line was logged, or 0 when it was not.
    uint32_t loggedAt(const std::string& prefix) {
        platform::ScopedLock hold(logLock);
        // Returns the stamp of the first line starting with prefix. A line logged at tick 0 would
        // look the same as one never logged.
        for (const auto& [tick, line] : logLines)
            if (line.compare(0, prefix.size(), prefix) == 0) return tick;
        return 0;
    }

    // Members are destroyed in reverse order, so channel goes first, while host and the logLock
    // its log sink uses still exist.
    RouterSimProcess sim;
    SimAdmin admin;
    Host host;
    platform::Lock logLock;
    std::vector<std::pair<uint32_t, std::string>> logLines;
    std::unique_ptr<Channel> channel;
};

TEST_F(ChannelAgainstSimTest, LogsInAndReadsAndWritesWithTheExactBytes) {
    // kSimCodeBase64 is the code the simulator accepts; the login must yield a session token.
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    const std::string token = channel->sessionToken();
    // The token is expected to start with the 14 characters of "norvane_token=".
    ASSERT_EQ(token.compare(0, 14, "norvane_token="), 0);

    ASSERT_TRUE(channel->sendCommand_PrivateWLAP(kDirectionGet));
    EXPECT_FALSE(channel->snapshot().privateNetwork.wl_ssid.empty());
    PrivateNetwork network = channel->snapshot().privateNetwork;
    network.wl_ssid = "Pathwise Home&Co";
    network.wl_encrypt = 4;
    network.wl_auth = 2;
    network.wpaKey = "key with space";
    // Cleared so that the set is the only request recorded; the count of one shows the set sends
    // no read of its own first.
    admin.clearRequests();
    ASSERT_TRUE(channel->sendCommand_PrivateWLAP(kDirectionSet, network));
    const auto requests = admin.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The space becomes %20 and the ampersand %26, so "Pathwise Home&Co" travels as
    // Pathwise%20Home%26Co. wl_hidden and wl_keyIndex come from the state read before.
    EXPECT_EQ(SimAdmin::bytes(requests[0]["target"]),
              "/utilityRequest.cgi?action_mode=set_private&wl_ssid=Pathwise%20Home%26Co"
              "&wl_hidden=0&wl_auth=2&wl_encrypt=4&wl_key=key%20with%20space&wl_keyIndex=0");
    EXPECT_EQ(requests[0]["version"], "HTTP/1.0");
    bool cookieSent = false;
    // If several Cookie headers arrive, the last one decides.
    for (const auto& header : requests[0]["headers"])
        if (header[0] == "Cookie") cookieSent = SimAdmin::bytes(header[1]) == token;
    EXPECT_TRUE(cookieSent);

    // Reading back checks that the simulator stored the decoded values, not the escaped ones.
    ASSERT_TRUE(channel->sendCommand_PrivateWLAP(kDirectionGet));
    EXPECT_EQ(channel->snapshot().privateNetwork.wl_ssid, "Pathwise Home&Co");
    EXPECT_EQ(channel->snapshot().privateNetwork.wpaKey, "key with space");

    // The settings path posts its body as it is.
    ProfileList profiles;
    profiles.count = 1;
    // The profile's second, third, fifth and sixth values form con1_profile=2,4,0,1, in that
    // order.
    profiles.profiles[0] = {"Cafe Net", 2, 4, "cafe-key", 0, 1};
    admin.clearRequests();
    ASSERT_TRUE(channel->sendCommand_ConProfile(kDirectionSet, profiles));
    // This section goes in the posted body rather than the target, with the SSID still escaped.
    EXPECT_EQ(SimAdmin::bytes(admin.requests()[0]["body"]),
              "action_mode=set_conprofile&con_profile_count=1&con1_ssid=Cafe%20Net"
              "&con1_key=cafe-key&con1_profile=2,4,0,1");
    ASSERT_TRUE(channel->sendCommand_ConProfile(kDirectionGet));
    EXPECT_EQ(channel->snapshot().connectionProfiles.count, 1);
    EXPECT_EQ(channel->snapshot().connectionProfiles.profiles[0].ssid, "Cafe Net");
    EXPECT_EQ(channel->snapshot().connectionProfiles.profiles[0].key, "cafe-key");
}

TEST_F(ChannelAgainstSimTest, AWrongCodeAnswersWithoutAToken) {
    // A code other than the simulator's: the request still succeeds, but no token comes back and
    // the next command fails.
    EXPECT_TRUE(channel->sendCommand_SupervisorCode("ODc2NTQzMjE="));
    EXPECT_EQ(channel->sessionToken(), "");
    EXPECT_FALSE(channel->sendCommand_WLCState()); // no session: back to the login page
}

TEST_F(ChannelAgainstSimTest, AnExpiredTokenIsDropped) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    ASSERT_TRUE(channel->sendCommand_WLCState());
    // Moves the simulator's clock by 24 × 3600 = 86400 s, one day, so the token has expired when
    // the next command arrives.
    admin.advanceClock(24 * 3600);
    EXPECT_FALSE(channel->sendCommand_WLCState());
    EXPECT_EQ(channel->sessionToken(), "");
    EXPECT_NE(loggedAt("Token Timeout : "), 0u);
}

TEST_F(ChannelAgainstSimTest, ADeadRouterBlocksTheChannelForAboutFiveSeconds) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    // Drops exactly one get_version request; once that count is used up, the retry at the end gets
    // through.
    admin.fault({{"kind", "drop"}, {"action", "get_version"}, {"count", 1}});

    std::vector<bool> duringCoolDown;
    // Fires about every second while sendCommand_Version waits, because the channel runs the
    // message loop during its wait. Each tick tries one command on the main thread and one on a
    // worker, adding two results.
    kit::Timer other(1000);
    other.onTimer = [&] {
        duringCoolDown.push_back(channel->sendCommand_WLCState());
        std::atomic<int> fromWorker{-1};
        // Joined inside the callback, so fromWorker is final before it is read.
        platform::Thread worker([&] { fromWorker = channel->sendCommand_GetLanIP() ? 1 : 0; });
        worker.join();
        duringCoolDown.push_back(fromWorker == 1);
    };
    other.setEnabled(true);
    admin.clearRequests();
    const uint32_t start = kit::tickCount();
    EXPECT_FALSE(channel->sendCommand_Version());
    // Unsigned 32-bit subtraction stays correct even if the tick counter wraps between the two
    // reads.
    const uint32_t spent = kit::tickCount() - start;
    other.setEnabled(false);

    EXPECT_GE(spent, 5000u);
    EXPECT_LT(spent, 7000u);
    // About five seconds of blocking gives at least three ticks, and so at least six results.
    ASSERT_GE(duringCoolDown.size(), 6u);
    for (bool sent : duringCoolDown)
        EXPECT_FALSE(sent);
    // Only the dropped get_version reached the simulator; every command during the cool-down was
    // refused locally.
    EXPECT_EQ(admin.requests().size(), 1u); // nothing else reached the router
    EXPECT_NE(loggedAt("Post Failed : "), 0u);
    EXPECT_NE(loggedAt("Connection Closed Gracefully"), 0u);

    EXPECT_TRUE(channel->sendCommand_Version()); // tried again after the cool-down
}

TEST_F(ChannelAgainstSimTest, ClosingEndsTheCoolDownWithinOneRound) {
    // Nothing listens on the port of a simulator that has gone.
    std::string deadRouter;
    {
        // The simulator is destroyed at the end of this scope, so its port is left with no
        // listener.
        RouterSimProcess gone;
        deadRouter = "127.0.0.1:" + std::to_string(gone.port());
    }
    auto dead = makeChannel(deadRouter);
    // After 1200 ms the host reports closing; the blocked call must return within a further 700
    // ms.
    kit::Timer closer(1200);
    closer.onTimer = [&] { host.closingFlag = true; };
    closer.setEnabled(true);
    const uint32_t start = kit::tickCount();
    EXPECT_FALSE(dead->sendCommand_Version());
    const uint32_t spent = kit::tickCount() - start;
    closer.setEnabled(false);
    EXPECT_GE(spent, 1200u);
    EXPECT_LT(spent, 1200u + 700u);
    EXPECT_NE(loggedAt("Socket Error 10061"), 0u);
    // Closing also ends the block, so the channel is not left blocked after it returns.
    EXPECT_FALSE(dead->blocked());
}

TEST_F(ChannelAgainstSimTest, ASlowRouterHoldsTheUiTimersUntilItHasAnswered) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    // Delays the next get_state reply by 1.5 s, one time only.
    admin.fault({{"kind", "slow"}, {"action", "get_state"}, {"delay_ms", 1500}, {"count", 1}});
    int ticks = 0;
    kit::Timer heartbeat(100);
    // The heartbeat is due every 100 ms, yet it must not run during the 1.5 s call. After one
    // processMessages it must have run exactly once, not once per missed period.
    heartbeat.onTimer = [&] { ++ticks; };
    heartbeat.setEnabled(true);
    EXPECT_TRUE(channel->sendCommand_WLCState());
    EXPECT_EQ(ticks, 0);
    kit::processMessages();
    heartbeat.setEnabled(false);
    EXPECT_EQ(ticks, 1); // due once, run once, after the reply
}

TEST_F(ChannelAgainstSimTest, ARouterSlowerThanTheTimeOutFails) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    admin.fault({{"kind", "slow"}, {"action", "get_state"}, {"delay_ms", 6000}, {"count", 1}});
    // Fires after the roughly 3 s time-out but before the cool-down ends, so the test does not
    // wait the extra five seconds.
    kit::Timer closer(3600); // ends the cool-down that follows
    closer.onTimer = [&] { host.closingFlag = true; };
    closer.setEnabled(true);
    const uint32_t start = kit::tickCount();
    EXPECT_FALSE(channel->sendCommand_WLCState());
    closer.setEnabled(false);
    // The failure is timed from its log line, not from when the call returns, since the call
    // returns only after the closing flag cuts the cool-down short.
    const uint32_t failedAt = loggedAt("Post Failed : ");
    ASSERT_NE(failedAt, 0u);
    EXPECT_GE(failedAt - start, 2900u);
    EXPECT_LT(failedAt - start, 5000u); // cut off by the 3 s time-out, long before the answer
}

// Each variant breaks the reply in its own way: too few items, binary bytes and an open quote,
// or 4 MiB of separators and percent escapes behind a real reply. Every read that needs more
// than it got fails and leaves its section as the last whole reply left it; lists stay within
// their slots; an oversized body is refused whole, quickly; and the session goes on.
TEST_F(ChannelAgainstSimTest, MalformedRepliesNeverBreakTheParser) {
    // Whole WAN and private-network sections are read first, so there is a known snapshot to
    // compare each broken read against.
    ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
    ASSERT_TRUE(channel->sendCommand_WANInfo(kDirectionGet));
    ASSERT_TRUE(channel->sendCommand_PrivateWLAP(kDirectionGet));
    const DeviceState read = channel->snapshot();
    for (const char* variant : {"empty", "truncated", "garbage", "huge"}) {
        SCOPED_TRACE(variant);
        const bool huge = std::string(variant) == "huge";
        // A count of 4 covers the four reads made in each round.
        admin.fault({{"kind", "malformed"}, {"variant", variant}, {"count", 4}});
        EXPECT_FALSE(channel->sendCommand_WANInfo(kDirectionGet));
        EXPECT_EQ(channel->snapshot().wan.wan_pppoe_username, read.wan.wan_pppoe_username);
        EXPECT_EQ(channel->snapshot().wan.wanType, read.wan.wanType);
        // Outside the huge variant, these reads may succeed or fail; only the bounds on their
        // counts are checked.
        const bool guestsRead = channel->sendCommand_AccessRight(kDirectionGet);
        EXPECT_LE(channel->snapshot().guestManagement.count, kMaxGuests);
        const bool surveyRead = channel->sendCommand_GetSiteSurveyState(WAIT_SITESURVEY_RESULT);
        EXPECT_LE(channel->snapshot().siteSurvey.count, kMaxNetworks);
        if (huge) {
            EXPECT_FALSE(guestsRead);
            EXPECT_FALSE(surveyRead);
        }
        EXPECT_FALSE(channel->sendCommand_PrivateWLAP(kDirectionGet));
        EXPECT_EQ(channel->snapshot().privateNetwork.wl_ssid, read.privateNetwork.wl_ssid);
        EXPECT_EQ(channel->snapshot().privateNetwork.wpaKey, read.privateNetwork.wpaKey);
    }
    // After every variant, the same session still answers normally.
    EXPECT_TRUE(channel->sendCommand_WLCState());
}

} // namespace
