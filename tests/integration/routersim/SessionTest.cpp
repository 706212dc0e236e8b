// Login with the supervisor code, the session token and its end.
#include "SimClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

// Text of the login page; finding it in a reply means the request was not taken as logged in.
const char kLoginPageMark[] = "location.replace(\"index.asp\")";

class SessionTest : public ::testing::Test {
  protected:
    RouterSimProcess sim;
    SimClient client{sim};
};

TEST_F(SessionTest, GoodCodeSetsATokenCookieWithPath) {
    const auto result =
        client.post(std::string("/utilitylogin.cgi?supervisor_code=") + kDefaultCodeBase64, "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const std::string cookie = result->get_header_value("Set-Cookie");
    // The token is 32 lowercase hex characters followed by "; path=/".
    EXPECT_TRUE(std::regex_match(cookie, std::regex("norvane_token=[0-9a-f]{32}; path=/")))
        << cookie;
    EXPECT_EQ(result->body.find(kLoginPageMark), std::string::npos);

    ASSERT_TRUE(client.login());
    // The kept cookie is the whitespace-split item, so it keeps the trailing ";" and drops the
    // path.
    EXPECT_TRUE(std::regex_match(client.cookie(), std::regex("norvane_token=[0-9a-f]{32};")));
    // tokenItem(cookie) is the first login's token in the same form, so the second login must give
    // a new token.
    EXPECT_NE(client.cookie(), tokenItem(cookie)) << "every login gets a token of its own";
}

TEST_F(SessionTest, WrongCodeAnswers200WithoutCookie) {
    // The plain code, another code's base64, an empty and a non-base64 value.
    for (const std::string code : {"12345678", kOtherCodeBase64, "", "%21%21"}) {
        const auto result = client.post("/utilitylogin.cgi?supervisor_code=" + code, "");
        ASSERT_TRUE(result) << code;
        EXPECT_EQ(result->status, 200) << code;
        EXPECT_FALSE(result->has_header("Set-Cookie")) << code;
    }
    // A missing parameter, or one that decodes to a NUL, gets a 400 whose body names
    // supervisor_code, unlike a wrong code's 200.
    for (const char* malformed : {"other=1", "supervisor_code=%00AAA"}) {
        const auto refused = client.post(std::string("/utilitylogin.cgi?") + malformed, "");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << malformed;
        EXPECT_NE(refused->body.find("supervisor_code"), std::string::npos) << refused->body;
    }
}

TEST_F(SessionTest, CommandsWithoutALiveTokenGetTheLoginPage) {
    ASSERT_TRUE(client.login());
    const std::string good = client.cookie();
    // The cookies are none, a short token, the right token under another name (substr(14) drops
    // "norvane_token="), and the token cut by two hex characters. For the last, size - 3 removes
    // ";" and two characters, then ";" is put back.
    for (const std::string& cookie :
         {std::string(), std::string("norvane_token=0123;"),
          std::string("other=") + good.substr(14), good.substr(0, good.size() - 3) + ";"}) {
        client.setCookie(cookie);
        const auto result = client.commandResult("action_mode=get_private");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << cookie;
        EXPECT_NE(result->body.find(kLoginPageMark), std::string::npos) << cookie;
    }
    // The real token still works after the failed attempts.
    client.setCookie(good);
    EXPECT_EQ(replyItems(client.command("action_mode=get_private"))["wl_ssid"], "QX-410ZKP");
}

TEST_F(SessionTest, TokenExpiresAfterItsIdleTimeAndUseRestartsIt) {
    client.admin("POST", "/state", {{"settings", {{"token_idle_seconds", 60}}}});
    ASSERT_TRUE(client.login());
    const auto advance = [&](int seconds) {
        client.admin("POST", "/clock", {{"advance_seconds", seconds}});
    };
    const auto live = [&] {
        const auto result = client.commandResult("action_mode=get_version");
        return result && result->body.find(kLoginPageMark) == std::string::npos;
    };
    advance(45);
    EXPECT_TRUE(live());
    // This is 90 s since login but only 45 s since the last use, so each use restarts the idle
    // time.
    advance(45); // 45 s since the last use
    EXPECT_TRUE(live());
    // 61 s exceeds the 60 s idle time.
    advance(61);
    EXPECT_FALSE(live());
    EXPECT_FALSE(live()) << "an expired token does not come back";
    ASSERT_TRUE(client.login());
    EXPECT_TRUE(live());
}

TEST_F(SessionTest, LogoutRebootAndResetEndSessions) {
    // Each round logs in again because the previous ending closed the session. Only logout leaves
    // the second session live; reboot and reset end both.
    for (const char* ending : {"logout", "reboot", "reset_default"}) {
        ASSERT_TRUE(client.login());
        SimClient other(sim);
        ASSERT_TRUE(other.login());
        EXPECT_EQ(client.command(std::string("action_mode=") + ending), "result=ok\n");
        EXPECT_NE(client.command("action_mode=get_version").find(kLoginPageMark), std::string::npos)
            << ending;
        const bool otherLive =
            other.command("action_mode=get_version").find(kLoginPageMark) == std::string::npos;
        EXPECT_EQ(otherLive, std::string(ending) == "logout") << ending;
    }
}

TEST_F(SessionTest, SettingsPathNeedsALiveSessionFromTheSameAddress) {
    const std::string body = "action_mode=set_wan_info&wan_proto=static&wan_ipaddr_x=10.1.2.3"
                             "&wan_netmask_x=255.255.0.0&wan_gateway_x=10.1.0.1"
                             "&wan_dns1_x=10.1.0.2&wan_unit=0";
    // settings() sends no Cookie, so after login the form-body path is accepted with no token sent
    // at all.
    const auto before = client.settings(body);
    ASSERT_TRUE(before);
    EXPECT_NE(before->body.find(kLoginPageMark), std::string::npos);

    ASSERT_TRUE(client.login());
    const auto after = client.settings(body);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body, "result=ok\n");
    // Reads the WAN settings back over the main path to show the form was applied.
    auto wan = replyItems(client.command("action_mode=get_wan_info"));
    EXPECT_EQ(wan["wan_proto"], "static");
    EXPECT_EQ(wan["wan_ipaddr_x"], "10.1.2.3");
    EXPECT_EQ(wan["wan_dns1_x"], "10.1.0.2");
}

TEST(SupervisorCodeSetting, ComesFromEnvironmentStateFileAndAdmin) {
    {
        // The environment variable replaces the default code, and an admin update then replaces
        // the environment's code.
        RouterSimProcess sim({"", "", {{"ROUTERSIM_SUPERVISOR_CODE", "87654321"}}});
        SimClient client(sim);
        EXPECT_FALSE(client.login(kDefaultCodeBase64));
        EXPECT_TRUE(client.login(kOtherCodeBase64));
        client.admin("POST", "/state", {{"settings", {{"supervisor_code", "11112222"}}}});
        // The environment's code stops working once admin sets another.
        EXPECT_FALSE(client.login(kOtherCodeBase64));
        EXPECT_TRUE(client.login("MTExMTIyMjI="));
    }
    const std::string stateFile = ::testing::TempDir() + "routersim_code_state.json";
    // A state file holding the code has the same effect as the environment variable.
    std::ofstream(stateFile) << R"({"settings": {"supervisor_code": "87654321"}})";
    RouterSimProcess sim({stateFile, "", {}});
    SimClient client(sim);
    EXPECT_FALSE(client.login(kDefaultCodeBase64));
    EXPECT_TRUE(client.login(kOtherCodeBase64));
}

} // namespace
