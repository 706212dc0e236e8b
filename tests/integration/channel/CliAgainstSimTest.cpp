// linkdesk-cli as a script would run it, against routersim.
#include "SimAdmin.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class CliAgainstSimTest : public ::testing::Test {
  protected:
    CliAgainstSimTest() : admin(sim), router("127.0.0.1:" + std::to_string(sim.port())) {}

    CliRun cli(const std::vector<std::string>& args) {
        const std::string outPath = scratch("out"), errPath = scratch("err");
        std::string command = LINKDESK_CLI_PATH;
        for (const std::string& arg : args)
            command += " " + shellQuoted(arg);
        command += " >" + outPath + " 2>" + errPath;
        const int raw = std::system(command.c_str());
        CliRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = readFile(outPath);
        run.err = readFile(errPath);
        return run;
    }
    std::string scratch(const char* name) {
        return ::testing::TempDir() + "cli-" + std::to_string(getpid()) + "-" + name;
    }
    std::string login() {
        const CliRun run = cli({"--router", router, "--code", "12345678", "login"});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out.substr(0, run.out.find('\n'));
    }

    RouterSimProcess sim;
    SimAdmin admin;
    std::string router;
};

TEST_F(CliAgainstSimTest, LoginPrintsTheTokenThatLaterCommandsUse) {
    const std::string token = login();
    EXPECT_EQ(token.compare(0, 14, "norvane_token="), 0);
    const CliRun run = cli({"--router", router, "--token", token, "get_private"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["wl_ssid"].is_string());
    EXPECT_TRUE(json["wl_encrypt"].is_number());
    EXPECT_TRUE(json.contains("wpa_key"));
}

TEST_F(CliAgainstSimTest, SetCommandsSendExactlyWhatTheBuilderMakes) {
    const std::string token = login();
    CliRun run = cli({"--router", router, "--token", token, "get_usercontrol"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto before = nlohmann::json::parse(run.out)["guests"];
    ASSERT_FALSE(before.empty()) << run.out;
    const std::string known = before[0]["mac"];
    admin.clearRequests();
    run = cli({"--router", router, "--token", token, "set_private", "wl_ssid=My Net", "wl_hidden=1",
               "wl_auth=2", "wl_encrypt=4", "wl_key=p&ss word"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"--router", router, "--token", token, "set_conprofile", "con1_ssid=Cafe",
               "con1_key=k", "con1_profile=2,4,0,1", "con2_ssid=Open", "con2_profile=1,0,1,0"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"--router", router, "--token", token, "set_usercontrol",
               "usercontrol1=aa:bb:cc:dd:ee:ff,1", "usercontrol2=" + known + ",2"});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto requests = admin.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(SimAdmin::bytes(requests[0]["target"]),
              "/utilityRequest.cgi?action_mode=set_private&wl_ssid=My%20Net&wl_hidden=1"
              "&wl_auth=2&wl_encrypt=4&wl_key=p%26ss%20word&wl_keyIndex=0");
    EXPECT_EQ(SimAdmin::bytes(requests[1]["body"]),
              "action_mode=set_conprofile&con_profile_count=2&con1_ssid=Cafe&con1_key=k"
              "&con1_profile=2,4,0,1&con2_ssid=Open&con2_key=&con2_profile=1,0,1,0");
    EXPECT_EQ(SimAdmin::bytes(requests[2]["target"]),
              "/utilityRequest.cgi?action_mode=set_usercontrol&usercontrol_count=2"
              "&usercontrol1=AA:BB:CC:DD:EE:FF,1&usercontrol2=" +
                  known + ",2");

    run = cli({"--router", router, "--token", token, "get_usercontrol"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto guests = nlohmann::json::parse(run.out)["guests"];
    bool found = false;
    for (const auto& guest : guests)
        found = found || (guest["mac"] == known && guest["listCode"] == 2);
    EXPECT_TRUE(found) << run.out;
}

TEST_F(CliAgainstSimTest, ScanPollsUntilTheResultsArrive) {
    const CliRun run = cli({"--router", router, "--code", "12345678", "scan"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["valid"].get<bool>());
    ASSERT_GT(json["networks"].size(), 0u);
    EXPECT_EQ(json["networks"][0]["bssid"].get<std::string>().size(), 17u);
}

TEST_F(CliAgainstSimTest, ExitStatusTellsUsageFailureAndRefusedLogin) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"--router", router}, 2},
        {{"--router", router, "no_such_command"}, 2},
        {{"--router", router, "--code", "1", "--token", "t", "get_state"}, 2},
        {{"--router", router, "set_private", "wl_ssid"}, 2},
        {{"--router", router, "set_private", "colour=blue"}, 2},
        {{"--router", router, "set_macclone", "mac1=00:11:22"}, 2},
        {{"--router", router, "get_private", "wl_ssid=x"}, 2},
        {{"--router", router, "login"}, 2},
        {{"--router", router, "--code", "87654321", "get_state"}, 3},
        {{"--router", router, "--code", "87654321", "login"}, 3},
        {{"--router", router, "--token", "norvane_token=stale;", "get_state"}, 1},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
        EXPECT_EQ(run.out, "");
        // One plain line on standard error (usage errors add the usage line).
        EXPECT_EQ(run.err.compare(0, 14, "linkdesk-cli: "), 0) << run.err;
    }
}

TEST_F(CliAgainstSimTest, AnExpiredTokenFailsTheCommand) {
    const std::string token = login();
    admin.advanceClock(24 * 3600);
    const CliRun run = cli({"--router", router, "--token", token, "get_state"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "linkdesk-cli: get_state failed\n");
}

} // namespace
