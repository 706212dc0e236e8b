// Faults switched on through the admin endpoint.
#include "SimClient.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own simulator and a logged-in client; addFault expects a JSON array in reply,
// and any error object fails the test.
class FaultTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(client.login()); }

    void addFault(const nlohmann::json& rule) {
        const nlohmann::json reply = client.admin("POST", "/fault", rule);
        ASSERT_TRUE(reply.is_array()) << reply.dump();
    }

    // The last entry in the simulator's request log.
    nlohmann::json lastRequest() { return client.admin("GET", "/requests").back(); }

    RouterSimProcess sim;
    SimClient client{sim};
};

TEST_F(FaultTest, SlowAnswerOutlastsAShortClientTimeout) {
    // The delay (1500 ms) is longer than the client timeout used below (500 ms), and the fault
    // hits only get_state, and only once.
    addFault({{"kind", "slow"}, {"delay_ms", 1500}, {"action", "get_state"}, {"count", 1}});
    EXPECT_TRUE(client.commandResult("action_mode=get_private", 500))
        << "other actions are not hit";
    EXPECT_FALSE(client.commandResult("action_mode=get_state", 500));
    // The count of 1 was used by the call before, so this get_state answers in time.
    EXPECT_TRUE(client.commandResult("action_mode=get_state", 500)) << "the fault was used up";
}

TEST_F(FaultTest, DropClosesTheConnectionWithoutReplyAndIsLogged) {
    addFault({{"kind", "drop"}, {"path", "/utilityRequest.cgi"}, {"count", 1}});
    const auto dropped = client.commandResult("action_mode=get_private");
    EXPECT_FALSE(dropped);
    const nlohmann::json logged = lastRequest();
    // A dropped request is logged with status 0 and the fault's name.
    EXPECT_EQ(logged["status"], 0);
    EXPECT_EQ(logged["fault"], "drop");
    EXPECT_EQ(logged["target"], "/utilityRequest.cgi?action_mode=get_private");
    // The drop had count 1, so the next command gets a normal answer.
    EXPECT_FALSE(client.command("action_mode=get_private").empty());
}

TEST_F(FaultTest, NotFoundAndLoginPageReplaceTheAnswerForMatchingRequestsOnly) {
    // Without a count this fault stays in force for both rounds, until the DELETE below.
    addFault({{"kind", "not_found"}, {"action", "get_guest"}});
    addFault({{"kind", "login_page"}, {"action", "get_version"}, {"count", 2}});
    for (int round = 0; round < 2; ++round) {
        const auto missing = client.commandResult("action_mode=get_guest");
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
        EXPECT_NE(client.command("action_mode=get_version").find("location.replace(\"index.asp\")"),
                  std::string::npos)
            << "even with a live token";
    }
    // The two rounds used up the login-page fault's count of 2, so the third get_version answers
    // normally.
    EXPECT_EQ(replyItems(client.command("action_mode=get_version"))["firmver"], "3.0.0.9");
    EXPECT_EQ(client.admin("GET", "/faults").size(), 1u) << "the login page fault is used up";
    client.admin("DELETE", "/faults");
    EXPECT_EQ(replyItems(client.command("action_mode=get_guest"))["wl_enabled"], "1");
}

TEST_F(FaultTest, MalformedBodiesComeInEveryVariant) {
    const struct {
        nlohmann::json rule;
        std::string expected;
    } cases[] = {
        {{{"kind", "malformed"}, {"variant", "empty"}}, ""},
        {{{"kind", "malformed"}, {"variant", "truncated"}}, "wl_ssid=QX-410ZKP"},
        {{{"kind", "malformed"}, {"body", "wl_ssid=\"open"}}, "wl_ssid=\"open"},
    };
    for (const auto& c : cases) {
        nlohmann::json rule = c.rule;
        // Count 1 makes each rule hit only the next command.
        rule["count"] = 1;
        addFault(rule);
        EXPECT_EQ(client.command("action_mode=get_private"), c.expected) << rule.dump();
    }
    // With no variant the body contains a quote and a NUL byte.
    addFault({{"kind", "malformed"}, {"count", 1}});
    const std::string garbage = client.command("action_mode=get_private");
    EXPECT_NE(garbage.find('"'), std::string::npos);
    EXPECT_NE(garbage.find('\0'), std::string::npos);
    addFault({{"kind", "malformed"}, {"variant", "huge"}, {"count", 1}});
    // 4u << 20 is 4194304 bytes, 4 MiB.
    EXPECT_GE(client.command("action_mode=get_private").size(), 4u << 20);
    EXPECT_EQ(lastRequest()["fault"], "malformed");
}

TEST_F(FaultTest, BadFaultDescriptionsAreRefused) {
    // Refused in order: an unknown kind, slow with no delay, count 0, an unknown variant, an
    // unknown key, and an array instead of an object.
    for (const nlohmann::json& rule :
         {nlohmann::json{{"kind", "explode"}}, nlohmann::json{{"kind", "slow"}},
          nlohmann::json{{"kind", "drop"}, {"count", 0}},
          nlohmann::json{{"kind", "malformed"}, {"variant", "odd"}},
          nlohmann::json{{"kind", "drop"}, {"when", "now"}}, nlohmann::json::array()}) {
        const nlohmann::json reply = client.admin("POST", "/fault", rule);
        EXPECT_EQ(reply["status"], 400) << rule.dump();
        EXPECT_TRUE(reply.contains("error")) << rule.dump();
    }
    // None of the refused rules was installed.
    EXPECT_TRUE(client.admin("GET", "/faults").empty());
}

} // namespace
