// linkdesk-cli as a script would run it, against routersim.
#include "SimAdmin.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Result of one CLI run: the exit status (-1 when the process did not exit normally), plus
// everything written to standard output and standard error.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Returns the whole file. A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wraps the argument in single quotes and turns each embedded quote into '\'' (close, escaped
// quote, reopen). For example, it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class CliAgainstSimTest : public ::testing::Test {
  protected:
    // router is derived from sim.port(), so sim must be declared first, as it is.
    CliAgainstSimTest() : admin(sim), router("127.0.0.1:" + std::to_string(sim.port())) {}

    // Runs the command line with only the given variables in its environment.
    CliRun cli(const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {}) {
        const std::string outPath = scratch("out"), errPath = scratch("err");
        // env -i empties the environment, so only the listed variables reach the CLI.
        std::string command = "env -i";
        for (const std::string& variable : environment)
            command += " " + shellQuoted(variable);
        // LINKDESK_CLI_PATH must be a string literal, because it is joined to " " at compile time.
        command += " " LINKDESK_CLI_PATH;
        for (const std::string& arg : args)
            command += " " + shellQuoted(arg);
        // Both output files are reused by every run in this process, so each run overwrites the
        // last run's text.
        command += " >" + outPath + " 2>" + errPath;
        const int raw = std::system(command.c_str());
        CliRun run;
        // std::system returns a wait status. WIFEXITED/WEXITSTATUS turn it into the exit code, and
        // a run killed by a signal counts as -1.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = readFile(outPath);
        run.err = readFile(errPath);
        return run;
    }
    std::string scratch(const char* name) {
        // The process id in the name keeps concurrent test processes from sharing scratch files.
        return ::testing::TempDir() + "cli-" + std::to_string(getpid()) + "-" + name;
    }
    // A 4 KiB image of firmware 3.0.9.9 for this router.
    static void writeImage(const std::string& path) {
        // Layout: a 4-byte tag, 32 filler bytes, the 9-character model name, then 11 more filler
        // bytes. This puts the version bytes 3,0,9,9 at offsets 56 to 59, and the whole image is
        // padded with 'z' to 4096 bytes.
        std::string image = "RTLK" + std::string(32, 'x') + "QX-410ZKP" + std::string(11, 'y');
        image += std::string({3, 0, 9, 9});
        image.resize(4096, 'z');
        std::ofstream(path, std::ios::binary) << image;
    }
    std::string login() {
        // The first line of standard output is the session token; a failed login is recorded as a
        // test failure, not returned as an error.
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
    // The token from login is enough for later commands; the JSON uses wpa_key where the request
    // uses wl_key.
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
    // At least one guest must already exist, so that its MAC can be written back at 341.
    ASSERT_FALSE(before.empty()) << run.out;
    const std::string known = before[0]["mac"];
    admin.clearRequests();
    run = cli({"--router", router, "--token", token, "set_private", "wl_ssid=My Net", "wl_hidden=1",
               "wl_auth=2", "wl_encrypt=4", "wl_key=p&ss word"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"--router", router, "--token", token, "set_conprofile", "con_profile_count=2",
               "con1_ssid=Cafe", "con1_key=k", "con1_profile=2,4,0,1", "con2_ssid=Open",
               "con2_key=", "con2_profile=1,0,1,0"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"--router", router, "--token", token, "set_usercontrol", "usercontrol_count=2",
               "usercontrol1=aa:bb:cc:dd:ee:ff,1", "usercontrol2=" + known + ",2"});
    ASSERT_EQ(run.status, 0) << run.err;

    // Each set reads its section first; these are the writes.
    nlohmann::json requests = nlohmann::json::array();
    // Reads are GETs with the action in the target, while some writes post it in the body, so both
    // places are searched for action_mode=set_.
    for (const auto& request : admin.requests())
        if (SimAdmin::bytes(request["target"]).find("action_mode=set_") != std::string::npos ||
            SimAdmin::bytes(request["body"]).find("action_mode=set_") != std::string::npos)
            requests.push_back(request);
    ASSERT_EQ(requests.size(), 3u);
    // "p&ss word" is sent as p%26ss%20word, and wl_keyIndex=0 is added although it was not given.
    EXPECT_EQ(SimAdmin::bytes(requests[0]["target"]),
              "/utilityRequest.cgi?action_mode=set_private&wl_ssid=My%20Net&wl_hidden=1"
              "&wl_auth=2&wl_encrypt=4&wl_key=p%26ss%20word&wl_keyIndex=0");
    // An empty key is still sent, as con2_key= with nothing after it.
    EXPECT_EQ(SimAdmin::bytes(requests[1]["body"]),
              "action_mode=set_conprofile&con_profile_count=2&con1_ssid=Cafe&con1_key=k"
              "&con1_profile=2,4,0,1&con2_ssid=Open&con2_key=&con2_profile=1,0,1,0");
    // The lowercase MAC given is sent in uppercase; the known MAC is sent exactly as it was read.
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

// A set reads its section and changes only the keys given; a key its write does not send is
// refused before anything reaches the router.
TEST_F(CliAgainstSimTest, SetsChangeOnlyTheKeysGiven) {
    const std::string token = login();
    // On failure it returns an empty object, so the comparison loop has no keys to check.
    auto get = [&](const char* command) {
        const CliRun run = cli({"--router", router, "--token", token, command});
        EXPECT_EQ(run.status, 0) << command << ": " << run.err;
        return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    };
    auto set = [&](std::vector<std::string> args) {
        // Router and token options are put in front; the command and its pairs follow.
        args.insert(args.begin(), {"--router", router, "--token", token});
        return cli(args);
    };
    // Give the key and the static WAN settings distinct values, so that a set which wrongly writes
    // defaults back would show up.
    ASSERT_EQ(set({"set_private", "wl_auth=2", "wl_encrypt=4", "wl_key=secret key"}).status, 0);
    ASSERT_EQ(set({"set_wan_info", "wan_proto=static", "wan_ipaddr_x=10.1.2.3",
                   "wan_netmask_x=255.255.255.0", "wan_gateway_x=10.1.2.1", "wan_dns1_x=10.1.2.1"})
                  .status,
              0);
    // A set given no pairs must leave every key exactly as it was read.
    const struct {
        const char* get;
        std::vector<std::string> set;
        std::vector<std::string> changed; // the keys that must differ afterwards
    } cases[] = {
        {"get_private", {"set_private", "wl_ssid=NewName"}, {"wl_ssid"}},
        {"get_wlc_enabled", {"set_wlc_enabled"}, {}},
        {"get_wan_info", {"set_wan_info"}, {}},
        {"get_guest", {"set_guest", "wl_hidden=1"}, {"wl_hidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.front());
        const nlohmann::json before = get(c.get);
        const CliRun run = set(c.set);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json after = get(c.get);
        // Each key read before the set must change if, and only if, it is listed. For example,
        // set_private wl_ssid=NewName changes wl_ssid and leaves wpa_key as "secret key".
        for (const auto& item : before.items()) {
            const bool changed =
                std::find(c.changed.begin(), c.changed.end(), item.key()) != c.changed.end();
            EXPECT_EQ(after[item.key()] != item.value(), changed) << item.key();
        }
    }
    EXPECT_EQ(get("get_private")["wpa_key"], "secret key");
    EXPECT_EQ(get("get_wan_info")["wan_proto"], "static");

    admin.clearRequests();
    // Keys the private-network write never sends are refused with usage status 2.
    for (const char* pair : {"wep_key=abc", "wl_keyIndex=2"}) {
        const CliRun run = set({"set_private", pair});
        EXPECT_EQ(run.status, 2) << pair;
        EXPECT_NE(run.err.find("not a key of this command"), std::string::npos) << run.err;
    }
    // wan_ipaddr without the _x ending is not a key of set_wan_info.
    EXPECT_EQ(set({"set_wan_info", "wan_ipaddr=10.9.9.9"}).status, 2);
    // Empty, because each refusal happens before any read or write is sent.
    EXPECT_TRUE(admin.requests().empty());
}

// The code and the token can stay off the command line, a bare token value does, options may
// follow the command, and texts are UTF-8 both ways.
// login always logs in with the code: a session token also in the environment neither stands
// in for the login nor comes back as its answer.
TEST_F(CliAgainstSimTest, LoginWithATokenAlsoSetLogsInWithTheCode) {
    const CliRun run =
        cli({"login", "--router", router}, {"LINKDESK_TOKEN=0000stale", "LINKDESK_CODE=12345678"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string fresh = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(fresh.compare(0, 14, "norvane_token="), 0);
    EXPECT_EQ(fresh.find("0000stale"), std::string::npos);
    EXPECT_EQ(cli({"--router", router, "--token", fresh, "get_private"}).status, 0);
}

TEST_F(CliAgainstSimTest, CredentialsFromTheEnvironmentOrAFileAndUtf8Texts) {
    const std::string item = login();
    // Keeps only what lies between the 14-character "norvane_token=" and the first ';'. For
    // example, "norvane_token=abc;..." gives "abc"; with no ';', the rest of the line is kept.
    const std::string bare = item.substr(14, item.find(';') - 14);
    const std::string tokenFile = scratch("token"), codeFile = scratch("code");
    std::ofstream(tokenFile) << bare << "\n";
    std::ofstream(codeFile) << "12345678\n";

    // The four ways: token from the environment; token file with router from the environment; code
    // file and router in = form after the command; code and router both from the environment.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> ways = {
        {{"get_private", "--router", router}, {"LINKDESK_TOKEN=" + bare}},
        {{"get_private", "--token-file", tokenFile}, {"LINKDESK_ROUTER=" + router}},
        {{"--code-file=" + codeFile, "get_private", "--router=" + router}, {}},
        {{"get_private"}, {"LINKDESK_CODE=12345678", "LINKDESK_ROUTER=" + router}},
    };
    for (const auto& [args, environment] : ways) {
        const CliRun run = cli(args, environment);
        EXPECT_EQ(run.status, 0) << args.front() << " " << run.err;
        // accept only checks that the output is valid JSON, without throwing.
        EXPECT_TRUE(nlohmann::json::accept(run.out)) << run.out;
    }

    CliRun run =
        cli({"set_private", "wl_ssid=Café", "--router", router}, {"LINKDESK_TOKEN=" + bare});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"get_private", "--router", router}, {"LINKDESK_TOKEN=" + bare});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["wl_ssid"], "Café");
    // This SSID is expected to be refused as a usage error (status 2).
    run = cli({"set_private", "wl_ssid=東京", "--router", router}, {"LINKDESK_TOKEN=" + bare});
    EXPECT_EQ(run.status, 2) << run.err;
}

TEST_F(CliAgainstSimTest, HelpListsEveryCommandWithItsKeysAndTheExitStatuses) {
    // --help wins even after a command, and exits with status 0.
    const CliRun run = cli({"get_private", "--help"});
    ASSERT_EQ(run.status, 0);
    for (const char* text : {"set_private", "wl_ssid", "wl_key", "set_wan_info", "wan_pppoe_mtu",
                             "conN_profile", "get_version", "login", "scan", "LINKDESK_TOKEN",
                             "--token-file", "JSON", "Exit status", "session expired"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_EQ(cli({"-h"}).out, run.out);
    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line starts with the 13 characters "linkdesk-cli ".
    EXPECT_EQ(version.out.compare(0, 13, "linkdesk-cli "), 0) << version.out;
}

// Every failure names its cause on standard error, and the status tells them apart.
TEST_F(CliAgainstSimTest, FailuresSayWhyAndTheStatusTellsWhich) {
    const std::string token = login();
    // Port 1 on loopback is taken to have no listener, so connecting fails.
    const std::string closed = "127.0.0.1:1";
    struct Case {
        const char* what;
        // A null fault means the case needs the router to behave normally.
        nlohmann::json fault; // null: none
        std::vector<std::string> args;
        int status;
        const char* reason;
    };
    // Statuses used: 4 for no session, 5 for an unreachable router, 1 for a refused or unreadable
    // reply. Each fault has a count of 1, so it affects only its own case.
    const Case cases[] = {
        {"no credentials", nullptr, {"--router", router, "get_state"}, 4, "not logged in"},
        {"expired",
         {{"kind", "login_page"}, {"count", 1}},
         {"--router", router, "--token", token, "get_state"},
         4,
         "session expired"},
        {"unreachable",
         nullptr,
         {"--router", closed, "--token", token, "get_state"},
         5,
         "router unreachable"},
        {"login unreachable",
         nullptr,
         {"--router", closed, "--code", "12345678", "login"},
         5,
         "router unreachable"},
        {"refused",
         {{"kind", "not_found"}, {"count", 1}},
         {"--router", router, "--token", token, "get_state"},
         1,
         "refused by the router"},
        {"bad reply",
         {{"kind", "malformed"}, {"variant", "empty"}, {"count", 1}},
         {"--router", router, "--token", token, "get_private"},
         1,
         "could not read"},
        {"read before write",
         {{"kind", "malformed"}, {"variant", "empty"}, {"count", 1}},
         {"--router", router, "--token", token, "set_private", "wl_hidden=1"},
         1,
         "get_private: could not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fault.is_null()) admin.fault(c.fault);
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // A failure prints nothing on standard output, only the reason on standard error.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliAgainstSimTest, ScanPollsUntilTheResultsArrive) {
    const CliRun run = cli({"--router", router, "--code", "12345678", "scan"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["valid"].get<bool>());
    ASSERT_GT(json["networks"].size(), 0u);
    // A BSSID as six hex pairs and five colons is 17 characters.
    EXPECT_EQ(json["networks"][0]["bssid"].get<std::string>().size(), 17u);
}

TEST_F(CliAgainstSimTest, ExitStatusTellsUsageFailureAndRefusedLogin) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 marks usage errors: no command, an unknown command, both code and token, a key
    // without a value, an unknown key, a short MAC, a pair given to a get, and login without a
    // code. Status 3 is a refused code, and 4 is a stale token.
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
        {{"--router", router, "--token", "norvane_token=stale;", "get_state"}, 4},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
        EXPECT_EQ(run.out, "");
        // One plain line on standard error (usage errors add the usage line).
        EXPECT_EQ(run.err.compare(0, 14, "linkdesk-cli: "), 0) << run.err;
    }
}

// The set_ requests routersim received.
std::vector<std::string> setsReceived(SimAdmin& admin) {
    // Only targets are searched, so a set posted in its body is not counted here.
    std::vector<std::string> sets;
    for (const auto& request : admin.requests()) {
        const std::string target = request["target"].get<std::string>();
        if (target.find("action_mode=set_") != std::string::npos) sets.push_back(target);
    }
    return sets;
}

TEST_F(CliAgainstSimTest, ASetNeverWritesBackWhatItCouldNotRead) {
    const std::vector<std::string> code = {"LINKDESK_CODE=12345678", "LINKDESK_ROUTER=" + router};
    for (const char* reply :
         {"<html><body>Router busy, try again later</body></html>",
          // cut inside the key
          "wl_ssid=QX-410ZKP\nwl_hidden=0\nwl_auth=2\nwl_encrypt=4\nwl_key=ab"}) {
        SCOPED_TRACE(reply);
        admin.clearRequests();
        admin.fault(
            {{"kind", "malformed"}, {"action", "get_private"}, {"count", 1}, {"body", reply}});
        const CliRun run = cli({"set_private", "wl_ssid=NewName"}, code);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("get_private: could not read"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing was sent"), std::string::npos) << run.err;
        EXPECT_TRUE(setsReceived(admin).empty());
    }
    // The simulator's stored private network still has the wl_encrypt value it had before the
    // attempts.
    EXPECT_EQ(admin.state()["router"]["private_network"]["wl_encrypt"], 4);
}

TEST_F(CliAgainstSimTest, KeysTheCommandWouldNotSendAreRefused) {
    const std::vector<std::string> code = {"LINKDESK_CODE=12345678", "LINKDESK_ROUTER=" + router};
    const std::vector<std::vector<std::string>> refused = {
        {"set_macclone", "mac2=00:11:22:33:44:66"},
        {"set_macclone", "automac_enabled=1", "mac1=00:11:22:33:44:55", "mac3=00:11:22:33:44:77"},
        {"set_macclone", "automac_enabled=0"}, // would send mac1 nobody gave
        {"set_macclone", "automac_enabled=0", "mac1=00:11:22:33:44:55", "mac2=00:11:22:33:44:66"},
        {"set_wan_info", "wan_pppoe_mtu=1400"}, // the router is on DHCP
        {"set_wan_info", "wan_proto=static", "wan_pppoe_username=me"},
        {"set_private", "wl_encrypt=0", "wl_auth=1", "wl_key=secret12"},
    };
    admin.clearRequests();
    for (const std::vector<std::string>& args : refused) {
        const CliRun run = cli(args, code);
        EXPECT_EQ(run.status, 2) << args[1] << ": " << run.err;
        // Either message is accepted; one is for a key the write would not send, the other for a
        // key the write would send without a value.
        EXPECT_TRUE(run.err.find("not sent") != std::string::npos ||
                    run.err.find("without a value") != std::string::npos)
            << run.err;
    }
    EXPECT_TRUE(setsReceived(admin).empty());
    // What is sent goes through.
    EXPECT_EQ(cli({"set_macclone", "automac_enabled=0", "mac1=00:11:22:33:44:55"}, code).status, 0);
    EXPECT_EQ(cli({"set_wan_info", "wan_proto=pppoe", "wan_pppoe_mtu=1400"}, code).status, 0);
    const std::vector<std::string> sets = setsReceived(admin);
    // Only the MAC clone write appears, because set_wan_info posts its body.
    ASSERT_EQ(sets.size(), 1u); // set_wan_info goes in the posted body
    // mac_count=1 is added from the single MAC given.
    EXPECT_NE(sets[0].find("automac_enabled=0&mac_count=1&mac1=00:11:22:33:44:55"),
              std::string::npos);
}

TEST_F(CliAgainstSimTest, ACodeInTheEnvironmentWinsOverAStaleTokenAndHasEightDigits) {
    // The code from the environment is used, and the stale token is not.
    CliRun run = cli({"get_state"}, {"LINKDESK_TOKEN=norvane_token=stale;",
                                     "LINKDESK_CODE=12345678", "LINKDESK_ROUTER=" + router});
    EXPECT_EQ(run.status, 0) << run.err;
    // Seven digits, nine digits and a letter are each refused before anything is sent.
    for (const char* code : {"1234567", "123456789", "1234567a"}) {
        run =
            cli({"get_state"}, {std::string("LINKDESK_CODE=") + code, "LINKDESK_ROUTER=" + router});
        EXPECT_EQ(run.status, 2) << code;
        EXPECT_NE(run.err.find("8 digits"), std::string::npos) << run.err;
    }
}

TEST_F(CliAgainstSimTest, AnExpiredTokenFailsTheCommand) {
    const std::string token = login();
    admin.advanceClock(24 * 3600);
    const CliRun run = cli({"--router", router, "--token", token, "get_state"});
    EXPECT_EQ(run.status, 4);
    // The whole standard-error text is fixed: the command name, the cause and the advice, on one
    // line.
    EXPECT_EQ(run.err, "linkdesk-cli: get_state: session expired, log in again\n");
}

// The lines "progress SENT/TOTAL" on standard error.
std::vector<std::pair<uint64_t, uint64_t>> progressLines(const std::string& err) {
    std::vector<std::pair<uint64_t, uint64_t>> steps;
    std::istringstream lines(err);
    std::string line;
    unsigned long long sent = 0, total = 0;
    while (std::getline(lines, line))
        if (std::sscanf(line.c_str(), "progress %llu/%llu", &sent, &total) == 2)
            steps.emplace_back(sent, total);
    return steps;
}

TEST_F(CliAgainstSimTest, FirmwareCheckFetchesTheNewerImageAndUploadSendsItWhole) {
    const std::string folder = scratch("firmware");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // TMPDIR points the download into the scratch folder; --download-server sends the update
    // lookups to the simulator.
    const std::vector<std::string> environment = {"LINKDESK_CODE=12345678", "TMPDIR=" + folder};
    const CliRun check =
        cli({"--router", router, "--download-server", router, "firmware-check"}, environment);
    ASSERT_EQ(check.status, 0) << check.err;
    const std::string imagePath = folder + "/QX-410ZKP_3-0-1-0.trx";
    EXPECT_EQ(nlohmann::json::parse(check.out),
              (nlohmann::json{{"outcome", "Check_Msg2"},
                              {"text", "There is a new firmware version available. Do you want "
                                       "to upgrade the firmware?"},
                              {"image", imagePath}}));
    const std::string image = readFile(imagePath);
    // The Range bytes=0-65535 is inclusive, which makes 65536 bytes; bytes=0-30 likewise fetches
    // 31.
    ASSERT_EQ(image.size(), 65536u);
    EXPECT_EQ(image.substr(0, 4), "RTLK");

    std::vector<std::string> downloads;
    for (const auto& request : admin.requests()) {
        std::string range;
        for (const auto& header : request["headers"])
            if (header[0] == "Range") range = header[1];
        // rfind with position 0 is a starts-with test, which picks out the download paths.
        if (request["target"].get<std::string>().rfind("/pub/", 0) == 0)
            downloads.push_back(request["method"].get<std::string>() + " " +
                                request["target"].get<std::string>() + " " + range);
    }
    EXPECT_EQ(downloads,
              (std::vector<std::string>{
                  "HEAD /pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip ",
                  "GET /pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip bytes=0-30",
                  "HEAD /pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip ",
                  "GET /pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip bytes=0-65535"}));

    admin.clearRequests();
    const CliRun upload = cli({"--router", router, "firmware-upload", imagePath}, environment);
    ASSERT_EQ(upload.status, 0) << upload.err;
    EXPECT_EQ(nlohmann::json::parse(upload.out),
              (nlohmann::json{{"outcome", "Mesg_UpgradeFW2"},
                              {"text", "Firmware update complete."},
                              {"version", "3.0.1.0"},
                              {"seen", "the router answered with firmware 3.0.1.0"}}));

    nlohmann::json posted;
    for (const auto& request : admin.requests())
        if (request["target"] == "/upgrade.cgi") posted = request;
    ASSERT_TRUE(posted.is_object());
    std::string type;
    for (const auto& header : posted["headers"])
        if (header[0] == "Content-Type") type = header[1];
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    // Everything after the first '=' of the Content-Type is the boundary.
    const std::string b = type.substr(type.find('=') + 1);
    const auto field = [&b](const std::string& name, const std::string& value) {
        return "--" + b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
               value + "\r\n";
    };
    // Four text parts, then the file part with its file name, then the closing boundary marked
    // with a trailing "--".
    const std::string body =
        field("action_mode", "apply") + field("action_script", "start_webs_upgrade") +
        field("f_firmver", "3.0.0.9") + field("firmver_table", "3.0.0.9") + "--" + b +
        "\r\nContent-Disposition: form-data; name=\"file\"; "
        "filename=\"QX-410ZKP_3-0-1-0.trx\"\r\n"
        "Content-Type: multipart/form-data\r\n\r\n" +
        image + "\r\n--" + b + "--\r\n";
    EXPECT_EQ(SimAdmin::bytes(posted["body"]), body);
    EXPECT_EQ(posted["status"], 200);

    // Progress moves with the bytes handed over, from 0 to the whole body.
    const auto steps = progressLines(upload.err);
    ASSERT_GE(steps.size(), 3u) << upload.err;
    EXPECT_EQ(steps.front().first, 0u);
    // Progress ends at the full body size, every total equals that size, and the sent count never
    // goes down.
    EXPECT_EQ(steps.back().first, body.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].second, body.size());
        if (i > 0) {
            EXPECT_GE(steps[i].first, steps[i - 1].first);
        }
    }
    const CliRun version = cli({"--router", router, "get_version"}, environment);
    // The simulator now reports the uploaded version.
    EXPECT_EQ(nlohmann::json::parse(version.out)["firmver"], "3.0.1.0");
    std::filesystem::remove_all(folder);
}

TEST_F(CliAgainstSimTest, FirmwareUploadRefusesABadImageWithoutSendingIt) {
    const std::string path = scratch("bad.trx");
    // A 4096-byte file whose first four bytes are not the "RTLK" that writeImage uses.
    std::ofstream(path, std::ios::binary) << "KLTR" << std::string(4092, 'x');
    const CliRun run =
        cli({"--router", router, "firmware-upload", path}, {"LINKDESK_CODE=12345678"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(nlohmann::json::parse(run.out)["text"], "Invalid file.");
    for (const auto& request : admin.requests())
        EXPECT_NE(request["target"], "/upgrade.cgi");
    std::remove(path.c_str());
}

TEST_F(CliAgainstSimTest, FirmwareUploadThatTheRouterRefusesEndsAtOnce) {
    const std::string path = scratch("fw.trx");
    writeImage(path);
    admin.fault({{"kind", "not_found"}, {"path", "/upgrade.cgi"}});
    const CliRun run =
        cli({"--router", router, "firmware-upload", path}, {"LINKDESK_CODE=12345678"});
    EXPECT_EQ(run.status, 1);
    // The error carries the router's HTTP status line as received.
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"outcome", "Mesg_UpgradeFW1"},
                              {"text", "Unable to update firmware."},
                              {"error", "HTTP/1.1 404 Not Found"}}));
    std::remove(path.c_str());
}

// A router that never finishes its reply, or says nothing: the run ends as unreachable (5) within
// the command budget of 10 s, however the reply arrives.
TEST_F(CliAgainstSimTest, RepliesWithoutEndEndTheRunWithinTheBudget) {
    const std::string token = login();
    const nlohmann::json faults[] = {
        {{"kind", "endless"}},
        {{"kind", "endless"}, {"bytes_per_second", 2}},
        {{"kind", "silent"}},
    };
    // Each fault is copied, so that the action and the count can be added to it.
    for (nlohmann::json fault : faults) {
        SCOPED_TRACE(fault.dump());
        fault["action"] = "get_version";
        fault["count"] = 1;
        admin.fault(fault);
        const auto start = std::chrono::steady_clock::now();
        const CliRun run = cli({"--router", router, "--token", token, "get_version"});
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(run.status, 5) << run.err;
        // 10800 ms is the 10 s command budget plus 0.8 s of slack.
        EXPECT_LT(spent, std::chrono::milliseconds(10800));
    }
}

// A router that restarts after the upload drops the connections of the first looks; the run
// keeps asking through the time the image allows and reports what it saw.
TEST_F(CliAgainstSimTest, FirmwareUploadKeepsAskingThroughTheRestart) {
    const std::string path = scratch("restart.trx");
    writeImage(path);
    CliRun run;
    // The CLI runs on its own thread, so the test can add the drop fault while the upload is in
    // progress.
    std::thread upload([&] {
        run = cli({"--router", router, "firmware-upload", path}, {"LINKDESK_CODE=12345678"});
    });
    // The first look comes a tick (1.8 s) after the upload.
    bool uploaded = false;
    // Checks up to 200 times at 50 ms intervals, about 10 s in all, for the upload to appear.
    for (int i = 0; i < 200 && !uploaded; ++i) {
        for (const auto& request : admin.requests())
            uploaded = uploaded || request["target"] == "/upgrade.cgi";
        if (!uploaded) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Drops the next two logins, which are the looks made while the router restarts.
    admin.fault({{"kind", "drop"}, {"path", "/utilitylogin.cgi"}, {"count", 2}});
    upload.join();
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"outcome", "Mesg_UpgradeFW2"},
                              {"text", "Firmware update complete."},
                              {"version", "3.0.9.9"},
                              {"seen", "the router answered with firmware 3.0.9.9"}}));
    int dropped = 0;
    for (const auto& request : admin.requests())
        dropped += request["target"].get<std::string>().rfind("/utilitylogin.cgi", 0) == 0 &&
                   request["status"] == 0;
    EXPECT_EQ(dropped, 2);
    std::remove(path.c_str());
}

} // namespace
