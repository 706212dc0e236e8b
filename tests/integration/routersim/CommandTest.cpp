// The command catalogue against the router model: set/get round trips, refusals, the survey,
// joining an uplink, guests and profiles.
#include "SimClient.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Splits a reply body at newlines with getline; a trailing newline adds no empty element, so
// "a=1\nb=2\n" gives {"a=1", "b=2"} and an empty body gives an empty vector.
std::vector<std::string> lines(const std::string& body) {
    std::vector<std::string> out;
    std::istringstream stream(body);
    std::string line;
    while (std::getline(stream, line))
        out.push_back(line);
    return out;
}

// Each test gets its own simulator process and a client logged in by SetUp; the ASSERT there stops
// the test before its body if the login fails.
class CommandTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(client.login()); }

    // A fatal assertion inside this void helper returns only from the helper, so the calling test
    // keeps running after a refused patch, with the failure recorded.
    void setState(const nlohmann::json& patch) {
        const nlohmann::json reply = client.admin("POST", "/state", patch);
        ASSERT_FALSE(reply.contains("error")) << reply.dump();
    }

    // Sends get_state and parses the reply into a name-to-value map with replyItems; each call is
    // also one poll, and the join, operation-mode and profile tests count these polls.
    std::map<std::string, std::string> linkState() {
        return replyItems(client.command("action_mode=get_state"));
    }

    RouterSimProcess sim;
    SimClient client{sim};
};

// One case: set is a full query sent as is, get is only the action name, and expected lists the
// get reply line by line, in order.
struct RoundTrip {
    const char* set;
    const char* get;
    std::vector<std::string> expected; // lines of the get reply
};

TEST_F(CommandTest, EachFamilyRoundTripsThroughTheRouter) {
    // The cases run in order on one router: values go back percent-encoded as sent
    // ("My%20Net%26%25"), and a raw "p@ss" comes back as "p%40ss"; the two-MAC clone reports only
    // the first, uppercased; the idle time 4294967295 comes back unchanged; and the last DHCP case
    // relies on the PPPoE values saved by the case before it.
    const RoundTrip cases[] = {
        {"action_mode=set_private&wl_ssid=My%20Net%26%25&wl_hidden=1&wl_auth=3&wl_encrypt=4"
         "&wl_key=key%20with%2Bplus&wl_keyIndex=0",
         "get_private",
         {"wl_ssid=My%20Net%26%25", "wl_hidden=1", "wl_auth=3", "wl_encrypt=4",
          "wl_key=key%20with%2Bplus", "wl_keyIndex=0"}},
        {"action_mode=set_private&wl_ssid=Wep&wl_hidden=0&wl_auth=1&wl_encrypt=1&wl_key=12345"
         "&wl_keyIndex=1",
         "get_private",
         {"wl_ssid=Wep", "wl_hidden=0", "wl_auth=1", "wl_encrypt=1", "wl_key=12345",
          "wl_keyIndex=1"}},
        {"action_mode=set_guest&wl_ssid=Visitors%22&wl_hidden=1&wl_enabled=0",
         "get_guest",
         {"wl_ssid=Visitors%22", "wl_hidden=1", "wl_enabled=0"}},
        {"action_mode=set_wlc_enabled&wlc_enabled=0", "get_wlc_enabled", {"wlc_enabled=0"}},
        {"action_mode=set_access_code&access_code=87654321",
         "get_access_code",
         {"access_code=87654321"}},
        {"action_mode=set_guest_approval&popup_enabled=0",
         "get_guest_approval",
         {"popup_enabled=0"}},
        {"action_mode=set_dmz&dmz_ip=192.168.100.23", "get_dmz", {"dmz_ip=192.168.100.23"}},
        {"action_mode=set_host&host_number=00C0FFEE", "get_host", {"host_number=00C0FFEE"}},
        {"action_mode=set_op_mode&sw_bridge=1", "get_op_mode", {"sw_bridge=1"}},
        {"action_mode=set_macclone&automac_enabled=1&mac_count=2&mac1=00:11:22:aa:bb:cc"
         "&mac2=00:11:22:33:44:55",
         "get_macclone",
         {"automac_enabled=1", "wan_hwaddr=00:11:22:AA:BB:CC"}},
        {"action_mode=set_macclone&automac_enabled=0&mac_count=1&mac1=00:00:00:00:00:00",
         "get_macclone",
         {"automac_enabled=0", "wan_hwaddr=00:1D:0F:00:00:02"}},
        {"action_mode=set_wan_info&wan_proto=pppoe&wan_ipaddr_x=0.0.0.0&wan_netmask_x=0.0.0.0"
         "&wan_gateway_x=0.0.0.0&wan_dnsenable_x=1&wan_dns1_x=0.0.0.0&wan_pppoe_username=me"
         "&wan_pppoe_passwd=p@ss&wan_dhcpenable_x=1&wan_pppoe_idletime=4294967295"
         "&wan_pppoe_mtu=1492&wan_pppoe_mru=1490&wan_pppoe_service=svc&wan_pppoe_ac="
         "&wan_pppoe_options_x=&wan_unit=0",
         "get_wan_info",
         {"wan_proto=pppoe", "wan_dnsenable_x=1", "wan_ipaddr_x=0.0.0.0", "wan_netmask_x=0.0.0.0",
          "wan_gateway_x=0.0.0.0", "wan_dns1_x=0.0.0.0", "wan_pppoe_username=me",
          "wan_pppoe_passwd=p%40ss", "wan_dhcpenable_x=1", "wan_pppoe_idletime=4294967295",
          "wan_pppoe_mtu=1492", "wan_pppoe_mru=1490", "wan_pppoe_service=svc",
          "wan_pppoe_ac=", "wan_pppoe_options_x="}},
        // Back to automatic: the obtained addresses show, with the DNS server chosen in use; the
        // PPPoE settings are kept.
        {"action_mode=set_wan_info&wan_proto=dhcp&wan_dnsenable_x=0&wan_dns1_x=9.9.9.9"
         "&wan_unit=0",
         "get_wan_info",
         {"wan_proto=dhcp", "wan_dnsenable_x=0", "wan_ipaddr=10.0.0.20",
          "wan_netmask=255.255.255.0", "wan_gateway=10.0.0.1", "wan_dns1=9.9.9.9",
          "wan_pppoe_username=me", "wan_pppoe_passwd=p%40ss", "wan_dhcpenable_x=1",
          "wan_pppoe_idletime=4294967295", "wan_pppoe_mtu=1492", "wan_pppoe_mru=1490",
          "wan_pppoe_service=svc", "wan_pppoe_ac=", "wan_pppoe_options_x="}},
    };
    for (const RoundTrip& c : cases) {
        // The set query is printed on failure, so a failing case can be told apart.
        EXPECT_EQ(client.command(c.set), "result=ok\n") << c.set;
        EXPECT_EQ(lines(client.command(std::string("action_mode=") + c.get)), c.expected) << c.set;
    }
    // Version and LAN address are read without any set before them and compared with fixed values.
    EXPECT_EQ(lines(client.command("action_mode=get_version")),
              (std::vector<std::string>{"firmver=3.0.0.9", "utilityver=1.0.0.5",
                                        "compatiblever=1.0.0.0"}));
    EXPECT_EQ(client.command("action_mode=get_lan_ip"), "lan_ip=192.168.100.1\n");
}

TEST_F(CommandTest, PppoeTextsTakeSpacesAndReservedCharactersAndGoBackEncoded) {
    // Every PPPoE text carries a reserved character: %20 for a space, %26 for '&', %22 for a
    // quote, %3D for '=' and %2C for a comma.
    EXPECT_EQ(client.command("action_mode=set_wan_info&wan_proto=pppoe&wan_ipaddr_x=0.0.0.0"
                             "&wan_netmask_x=0.0.0.0&wan_gateway_x=0.0.0.0&wan_dnsenable_x=1"
                             "&wan_dns1_x=0.0.0.0&wan_pppoe_username=john%20smith%26co"
                             "&wan_pppoe_passwd=a%20%22b%22%3Dc&wan_dhcpenable_x=1"
                             "&wan_pppoe_idletime=0&wan_pppoe_mtu=1492&wan_pppoe_mru=1492"
                             "&wan_pppoe_service=my%20isp&wan_pppoe_ac=ac%2C1"
                             "&wan_pppoe_options_x=lcp-echo-interval%2030&wan_unit=0"),
              "result=ok\n");
    // The get reply keeps these texts encoded, so each comparison uses the same encoded form that
    // was sent.
    std::map<std::string, std::string> wan = replyItems(client.command("action_mode=get_wan_info"));
    EXPECT_EQ(wan["wan_pppoe_username"], "john%20smith%26co");
    EXPECT_EQ(wan["wan_pppoe_passwd"], "a%20%22b%22%3Dc");
    EXPECT_EQ(wan["wan_pppoe_service"], "my%20isp");
    EXPECT_EQ(wan["wan_pppoe_ac"], "ac%2C1");
    EXPECT_EQ(wan["wan_pppoe_options_x"], "lcp-echo-interval%2030");
    // Stored decoded.
    EXPECT_EQ(client.admin("GET", "/state")["router"]["wan"]["wan_pppoe_username"],
              "john smith&co");
}

TEST_F(CommandTest, AutomaticAddressingReportsTheDnsServerInUse) {
    setState({{"router", {{"wan", {{"wan_dns1", "10.0.0.53"}, {"wan_dns1_x", "1.1.1.1"}}}}}});
    EXPECT_EQ(replyItems(client.command("action_mode=get_wan_info"))["wan_dns1"], "10.0.0.53");
    client.command("action_mode=set_wan_info&wan_proto=dhcp&wan_dnsenable_x=0"
                   "&wan_dns1_x=9.9.9.9&wan_unit=0");
    EXPECT_EQ(replyItems(client.command("action_mode=get_wan_info"))["wan_dns1"], "9.9.9.9");
    // Turning wan_dnsenable_x on again, with no server given, brings the reply back to 10.0.0.53.
    client.command("action_mode=set_wan_info&wan_proto=dhcp&wan_dnsenable_x=1&wan_unit=0");
    EXPECT_EQ(replyItems(client.command("action_mode=get_wan_info"))["wan_dns1"], "10.0.0.53");
    // The configured server is kept for a later static or PPPoE choice.
    EXPECT_EQ(client.admin("GET", "/state")["router"]["wan"]["wan_dns1_x"], "9.9.9.9");
}

TEST_F(CommandTest, MalformedCommandsAreRefusedAndChangeNothing) {
    // A snapshot taken before any refused command; the last check compares against it.
    const std::string before = client.command("action_mode=get_private");
    // In order: no action_mode, an unknown action, a non-numeric wl_hidden, wl_auth 11, a
    // 33-character SSID, a %01 byte in the SSID, a five-character key, missing fields, action_mode
    // twice, a five-part MAC, mac_count 2 with one MAC, an IP with three parts, an octet of 256, a
    // seven-digit access code, a non-hex host number, a notification answer of 3, a user control
    // entry with no value, the l2tp protocol, a static address with no mask, and an empty
    // parameter name.
    const char* cases[] = {
        "wl_ssid=x",
        "action_mode=no_such_command",
        "action_mode=set_private&wl_ssid=A&wl_hidden=x&wl_auth=2&wl_encrypt=4&wl_key=12345678"
        "&wl_keyIndex=0",
        "action_mode=set_private&wl_ssid=A&wl_hidden=0&wl_auth=11&wl_encrypt=4"
        "&wl_key=12345678&wl_keyIndex=0",
        "action_mode=set_private&wl_ssid=123456789012345678901234567890123&wl_hidden=0"
        "&wl_auth=2&wl_encrypt=4&wl_key=12345678&wl_keyIndex=0",
        "action_mode=set_private&wl_ssid=A%01B&wl_hidden=0&wl_auth=2&wl_encrypt=4"
        "&wl_key=12345678&wl_keyIndex=0",
        "action_mode=set_private&wl_ssid=A&wl_hidden=0&wl_auth=2&wl_encrypt=4&wl_key=short"
        "&wl_keyIndex=0",
        "action_mode=set_private&wl_ssid=A&wl_hidden=0&wl_auth=2&wl_encrypt=4",
        "action_mode=set_private&action_mode=get_private",
        "action_mode=set_macclone&automac_enabled=1&mac_count=1&mac1=00:11:22:33:44",
        "action_mode=set_macclone&automac_enabled=1&mac_count=2&mac1=00:11:22:33:44:55",
        "action_mode=set_dmz&dmz_ip=1.2.3",
        "action_mode=set_dmz&dmz_ip=1.2.3.256",
        "action_mode=set_access_code&access_code=1234567",
        "action_mode=set_host&host_number=XYZ",
        "action_mode=set_notification&notification_count=1&notification1=00:11:22:33:44:55,3",
        "action_mode=set_usercontrol&usercontrol_count=1&usercontrol1=00:11:22:33:44:55",
        "action_mode=set_wan_info&wan_proto=l2tp",
        "action_mode=set_wan_info&wan_proto=static&wan_ipaddr_x=1.2.3.4",
        "=novalue",
    };
    for (const char* query : cases) {
        const auto result = client.commandResult(query);
        ASSERT_TRUE(result) << query;
        EXPECT_EQ(result->status, 400) << query;
        // rfind with position 0 tries only position 0, so this checks that the body starts with
        // "refused: ".
        EXPECT_EQ(result->body.rfind("refused: ", 0), 0u) << query << ": " << result->body;
    }
    // Parameters in both the query and the body.
    httplib::Headers headers{{"Cookie", client.cookie()}};
    // The logged-in cookie is sent, so the 400 must come from having an action in both the URL
    // query and the form body, not from a missing login.
    const auto both = client.post("/utilityRequest.cgi?action_mode=get_private",
                                  "action_mode=get_guest", headers);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->status, 400);
    // Only the private network is compared, so this shows that no refusal changed it.
    EXPECT_EQ(client.command("action_mode=get_private"), before);
}

TEST_F(CommandTest, SurveyTakesPollsThenListsEveryNetwork) {
    // With scan_polls 4 the scan needs several state polls to finish. The first SSID holds a comma
    // and quotes and its BSSID is lowercase; the second network has a stored profile whose key
    // ("home secret") differs from the network's own ("home-secret").
    setState({{"settings", {{"scan_polls", 4}}},
              {"router",
               {{"networks",
                 {{{"ssid", "Cafe, \"Corner\""},
                   {"channel", 6},
                   {"auth", 1},
                   {"encrypt", 0},
                   {"signal", 77},
                   {"bssid", "00:aa:bb:cc:dd:01"},
                   {"mode", 2}},
                  {{"ssid", "Home"},
                   {"channel", 11},
                   {"auth", 2},
                   {"encrypt", 4},
                   {"signal", 40},
                   {"bssid", "00:AA:BB:CC:DD:02"},
                   {"mode", 3},
                   {"key", "home-secret"}}}},
                {"profiles",
                 {{{"ssid", "Home"},
                   {"auth", 2},
                   {"encrypt", 4},
                   {"key", "home secret"},
                   {"keyIndex", 0},
                   {"manual", 1}}}}}}});
    // Before any scan the state is 0.
    EXPECT_EQ(client.command("action_mode=get_site_survey_state"), "wlc_scan_state=0\n");
    EXPECT_EQ(client.command("action_mode=site_survey"), "result=ok\n");
    std::vector<std::string> states;
    for (int poll = 0; poll < 5; ++poll) {
        if (poll == 1) {
            // On the second pass the scan is still running, and asking for the results then gives
            // an empty body.
            EXPECT_EQ(client.command("action_mode=get_site_survey"), "");
        }
        states.push_back(
            replyItems(client.command("action_mode=get_site_survey_state"))["wlc_scan_state"]);
    }
    // Traced: the first poll after site_survey gives 1, the next two give 2, and from the fourth
    // poll on it is 3.
    EXPECT_EQ(states, (std::vector<std::string>{"1", "2", "2", "3", "3"}));
    // The SSID comes back percent-encoded and the BSSID uppercased. The network with a profile
    // gets four more fields from that profile, including the profile's key "home%20secret" rather
    // than the network's own key.
    EXPECT_EQ(lines(client.command("action_mode=get_site_survey")),
              (std::vector<std::string>{"Cafe%2C%20%22Corner%22,6,1,0,77,00:AA:BB:CC:DD:01,2",
                                        "Home,11,2,4,40,00:AA:BB:CC:DD:02,3,2,4,home%20secret,0"}));
}

TEST_F(CommandTest, AScanSetToNeverFinishStaysRunning) {
    // scan_polls 0 makes the scan never finish.
    setState({{"settings", {{"scan_polls", 0}}}});
    EXPECT_EQ(client.command("action_mode=site_survey"), "result=ok\n");
    std::vector<std::string> states;
    for (int poll = 0; poll < 20; ++poll)
        states.push_back(
            replyItems(client.command("action_mode=get_site_survey_state"))["wlc_scan_state"]);
    EXPECT_EQ(states.front(), "1");
    // After a first 1, all 19 later polls stay at 2 and never reach 3, so the results below stay
    // empty.
    EXPECT_EQ(std::count(states.begin(), states.end(), "2"), 19);
    EXPECT_EQ(client.command("action_mode=get_site_survey"), "");
}

TEST_F(CommandTest, AnOperationModeShowsFromTheSetPollOrNever) {
    struct Case {
        int polls;        // settings.op_mode_polls
        const char* seen; // sw_bridge of the first four get_state polls
    };
    // The seen string has one character per poll: with 0 the bridge shows from the first poll,
    // with 3 from the third ("0011"), and with -1 it never shows within four polls.
    const Case cases[] = {{0, "1111"}, {3, "0011"}, {-1, "0000"}};
    for (const Case& c : cases) {
        // Each case puts sw_bridge back to 0, so a case cannot see the 1 left by the case before
        // it.
        setState({{"settings", {{"op_mode_polls", c.polls}}}, {"router", {{"sw_bridge", 0}}}});
        EXPECT_EQ(client.command("action_mode=set_op_mode&sw_bridge=1"), "result=ok\n");
        std::string seen;
        for (int poll = 0; poll < 4; ++poll)
            seen += linkState()["sw_bridge"];
        EXPECT_EQ(seen, c.seen) << c.polls;
        const nlohmann::json router = client.admin("GET", "/state")["router"];
        // After the four polls the change is still pending only in the -1 case.
        EXPECT_EQ(router["op_mode"]["active"], c.polls == -1) << c.polls;
    }
    // A value the router cannot hold is refused.
    EXPECT_TRUE(
        client.admin("POST", "/state", {{"settings", {{"op_mode_polls", -2}}}}).contains("error"));
}

struct JoinCase {
    const char* ssid;
    const char* query; // the rest of wlc_connect
    int expectedState;
};

TEST_F(CommandTest, UplinkJoinsWithTheRightKeyAndFailsOtherwise) {
    // Failures come from a wrong WPA key, the right WEP key at key index 2 instead of 1, auth 8
    // with an empty key, and an SSID the model cannot reach; the other three join.
    const JoinCase cases[] = {
        {"HomeWpa", "&wl_auth=3&wl_encrypt=3&wl_key=wpa-secret&wl_keyIndex=0", 2},
        {"HomeWpa", "&wl_auth=3&wl_encrypt=3&wl_key=wrong-key&wl_keyIndex=0", 3},
        {"CafeOpen", "&wl_auth=1&wl_encrypt=0&wl_key=&wl_keyIndex=0", 2},
        {"OldWep64", "&wl_auth=0&wl_encrypt=1&wl_key=12345&wl_keyIndex=1", 2},
        {"OldWep64", "&wl_auth=0&wl_encrypt=1&wl_key=12345&wl_keyIndex=2", 3},
        {"CorpWpa2", "&wl_auth=8&wl_encrypt=4&wl_key=&wl_keyIndex=0", 3},
        {"NotInReach", "&wl_auth=1&wl_encrypt=0&wl_key=&wl_keyIndex=0", 3},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(
            client.command(std::string("action_mode=wlc_connect&wl_ssid=") + c.ssid + c.query),
            "result=ok\n");
        auto first = linkState();
        // Each join shows state 1 on the first poll and its outcome only on the second.
        EXPECT_EQ(first["wlc_state"], "1") << c.ssid << c.query;
        auto second = linkState();
        EXPECT_EQ(second["wlc_state"], std::to_string(c.expectedState)) << c.ssid << c.query;
        if (c.expectedState == 2) {
            EXPECT_EQ(second["wlc_ssid"], c.ssid);
            EXPECT_NE(second["wlc_bssid"], "00:00:00:00:00:00");
            EXPECT_NE(client.command("action_mode=get_conprofile").find(c.ssid), std::string::npos)
                << "a joined network is stored as a profile";
        } else {
            // Every failed join also reports sub-state 2.
            EXPECT_EQ(second["wlc_sbstate"], "2") << c.ssid << c.query;
        }
        // A third poll gives the same state as the second, so the outcome does not change back.
        EXPECT_EQ(linkState()["wlc_state"], second["wlc_state"]) << "the outcome stays";
    }
}

TEST_F(CommandTest, DisconnectLeavesAndRetryJoinsTheStoredProfile) {
    client.command("action_mode=wlc_connect&wl_ssid=OfficeWpa2&wl_auth=2&wl_encrypt=4"
                   "&wl_key=wpa2-secret&wl_keyIndex=0");
    // The first poll only shows state 1; the second must show the join.
    linkState();
    ASSERT_EQ(linkState()["wlc_state"], "2");
    EXPECT_EQ(client.command("action_mode=wlc_disconnect&connected_ssid=OfficeWpa2"),
              "result=ok\n");
    // After the disconnect the client state is 3 with sub-state 2, while wwan_state stays 1.
    auto left = linkState();
    EXPECT_EQ(left["wlc_state"], "3");
    EXPECT_EQ(left["wlc_sbstate"], "2");
    EXPECT_EQ(left["wwan_state"], "1");
    EXPECT_EQ(client.command("action_mode=retry_wlprofile"), "result=ok\n");
    // The retry goes through state 1 again before it rejoins the stored profile.
    EXPECT_EQ(linkState()["wlc_state"], "1");
    auto joined = linkState();
    EXPECT_EQ(joined["wlc_state"], "2");
    EXPECT_EQ(joined["wlc_ssid"], "OfficeWpa2");
    EXPECT_EQ(joined["wlc_bssid"], "00:1D:0F:A0:00:06");

    // Turning the client off also gives state 3, but with wwan_state 0, which tells it apart from
    // a disconnect.
    client.command("action_mode=set_wlc_enabled&wlc_enabled=0");
    auto off = linkState();
    EXPECT_EQ(off["wlc_state"], "3");
    EXPECT_EQ(off["wwan_state"], "0");
}

TEST_F(CommandTest, WaitingGuestIsApprovedIgnoredOrBlocked) {
    // Three guests, all waiting; the first name holds a comma and an apostrophe.
    setState({{"router",
               {{"guests",
                 {{{"name", "Tom's phone, work"}, {"mac", "00:11:22:33:44:01"}, {"waiting", true}},
                  {{"name", "Tablet"}, {"mac", "00:11:22:33:44:02"}, {"waiting", true}},
                  {{"name", "Laptop"}, {"mac", "00:11:22:33:44:03"}, {"waiting", true}}}}}}});
    // Each waiting guest is listed as name,MAC,5 with the name not encoded, so a comma in a name
    // stays raw and only the last two fields have a fixed place.
    EXPECT_EQ(
        lines(client.command("action_mode=get_notification")),
        (std::vector<std::string>{"Tom's phone, work,00:11:22:33:44:01,5",
                                  "Tablet,00:11:22:33:44:02,5", "Laptop,00:11:22:33:44:03,5"}));
    // The guests get the answers 1, 4 and 2; after that none is waiting, so the notification list
    // is empty.
    EXPECT_EQ(client.command("action_mode=set_notification&notification_count=3"
                             "&notification1=00:11:22:33:44:01,1"
                             "&notification2=00:11:22:33:44:02,4"
                             "&notification3=00:11:22:33:44:03,2"),
              "result=ok\n");
    EXPECT_EQ(client.command("action_mode=get_notification"), "");
    // The user control list shows answer 1 as 1, answer 4 as 0 and answer 2 as 2.
    EXPECT_EQ(
        lines(client.command("action_mode=get_usercontrol")),
        (std::vector<std::string>{"Tom's phone, work,00:11:22:33:44:01,1",
                                  "Tablet,00:11:22:33:44:02,0", "Laptop,00:11:22:33:44:03,2"}));
    // Guest management: approve the blocked one, delete the ignored one, skip an unknown MAC.
    EXPECT_EQ(client.command("action_mode=set_usercontrol&usercontrol_count=3"
                             "&usercontrol1=00:11:22:33:44:03,1"
                             "&usercontrol2=00:11:22:33:44:02,3"
                             "&usercontrol3=00:11:22:33:44:99,2"),
              "result=ok\n");
    EXPECT_EQ(lines(client.command("action_mode=get_usercontrol")),
              (std::vector<std::string>{"Tom's phone, work,00:11:22:33:44:01,1",
                                        "Laptop,00:11:22:33:44:03,1"}));
}

TEST_F(CommandTest, ProfileListsAreReplacedMergedAndEdited) {
    // The fatal ASSERT inside this lambda returns only from the lambda, so a failed request does
    // not end the test.
    const auto settings = [&](const std::string& body) {
        const auto result = client.settings(body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->body, "result=ok\n") << body;
    };
    settings("action_mode=set_conprofile&con_profile_count=2&con1_ssid=Cafe&con1_key="
             "&con1_profile=1,0,1,0&con2_ssid=Home%20Net&con2_key=k%26y12345"
             "&con2_profile=2,4,0,1");
    // An empty key adds no field, so Cafe has five fields and Home Net six, with the key after the
    // first two profile numbers.
    EXPECT_EQ(lines(client.command("action_mode=get_conprofile")),
              (std::vector<std::string>{"Cafe,1,0,1,0", "Home%20Net,2,4,k%26y12345,0,1"}));
    // This merges into the list the conprofile command set: Cafe is replaced, Home Net is kept and
    // Work is added at the end.
    settings("action_mode=set_wlprofile&wl_profile_count=2&wl1_ssid=Cafe&wl1_key=abcde"
             "&wl1_profile=0,1,2,0&wl2_ssid=Work&wl2_key=workwork&wl2_profile=3,3,0,0");
    EXPECT_EQ(lines(client.command("action_mode=get_wlprofile")),
              (std::vector<std::string>{"Cafe,0,1,abcde,2,0", "Home%20Net,2,4,k%26y12345,0,1",
                                        "Work,3,3,workwork,0,0"}));
    // Editing a profile that is not in the list adds it at the end of the conprofile list.
    settings("action_mode=modify_wlprofile&wl_ssid=HomeWpa&wl_auth=3&wl_encrypt=3"
             "&wl_key=wpa-secret&wl_keyIndex=0");
    EXPECT_EQ(lines(client.command("action_mode=get_conprofile")).back(),
              "HomeWpa,3,3,wpa-secret,0,0");
    // The first poll after the edit is not checked; the second must already report the edited
    // profile's SSID.
    linkState();
    EXPECT_EQ(linkState()["wlc_ssid"], "HomeWpa") << "an edited profile is joined at once";
    // A count of 0 empties the list.
    settings("action_mode=set_conprofile&con_profile_count=0");
    EXPECT_EQ(client.command("action_mode=get_conprofile"), "");
}

TEST_F(CommandTest, ResetBringsBackTheStartStateAndRebootKeepsSettings) {
    client.command("action_mode=set_guest&wl_ssid=Changed&wl_hidden=1&wl_enabled=0");
    // Reboot and reset both end the session, which is why each is followed by a new login.
    client.command("action_mode=reboot");
    ASSERT_TRUE(client.login());
    EXPECT_EQ(replyItems(client.command("action_mode=get_guest"))["wl_ssid"], "Changed");
    client.command("action_mode=reset_default");
    ASSERT_TRUE(client.login());
    EXPECT_EQ(replyItems(client.command("action_mode=get_guest"))["wl_ssid"], "QX-410ZKP-Guest");
    const nlohmann::json counters = client.admin("GET", "/state")["counters"];
    EXPECT_EQ(counters["reboots"], 1);
    EXPECT_EQ(counters["resets"], 1);
    // Three logins: SetUp's and the two after reboot and reset.
    EXPECT_EQ(counters["logins"], 3);
}

} // namespace

namespace {

// The router keeps the bytes the utility sent (its code page); the state shows each byte as one
// character, U+0000 to U+00FF, both ways, so a name like "Café" never breaks the state.
TEST_F(CommandTest, StateTextsAreTheRoutersBytesOneCharacterEach) {
    // The bytes %E9 and %80 are stored as the characters U+00E9 and U+0080 in the JSON state.
    client.command("action_mode=set_private&wl_ssid=Caf%E9%20%80&wl_hidden=0&wl_auth=2"
                   "&wl_encrypt=4&wl_key=12345678&wl_keyIndex=0");
    EXPECT_EQ(client.admin("GET", "/state")["router"]["private_network"]["wl_ssid"],
              "Caf\u00e9 \u0080");

    setState({{"router", {{"guest_network", {{"wl_ssid", "\u00c7a va"}}}}}});
    // U+00C7 goes out as the single byte 0xC7 while the space is still sent as %20; the 16 bytes
    // are "wl_ssid=" (8), one byte, then "a%20va\n" (7). The literal is split because a hex escape
    // takes every hex digit after it, and 'a' is one.
    EXPECT_EQ(client.command("action_mode=get_guest").substr(0, 16), "wl_ssid=\xc7"
                                                                     "a%20va\n");
    // U+6771 is above U+00FF, so the patch is refused.
    const nlohmann::json refused =
        client.admin("POST", "/state", {{"router", {{"guest_network", {{"wl_ssid", "\u6771"}}}}}});
    EXPECT_EQ(refused["status"], 400);
    EXPECT_NE(refused["error"].get<std::string>().find("above U+00FF"), std::string::npos);
}

TEST(StateSettingTest, InvalidStatesAreRefusedWholeAndTheOldStateStays) {
    RouterSimProcess sim;
    SimClient client(sim);
    // The last patch pairs a valid private SSID with an invalid lan_ip; the check after the loop
    // shows that its valid part was not applied either.
    for (const char* patch :
         {R"({"router": {"wl_ssid": "x"}})", R"({"router": {"dmz_ip": "1.2.3"}})",
          R"({"settings": {"model": "QX"}})", R"({"router": {"guests": [{"mac": "zz"}]}})",
          R"({"router": {"wlc_enabled": "yes"}})",
          R"({"download": {"firmware": [{"version": "1-2"}]}})",
          R"({"router": {"private_network": {"wl_ssid": "ok"}, "lan_ip": "x"}})"}) {
        const nlohmann::json reply = client.admin("POST", "/state", nlohmann::json::parse(patch));
        EXPECT_EQ(reply["status"], 400) << patch;
        EXPECT_NE(reply["error"].get<std::string>().find("invalid state"), std::string::npos)
            << reply.dump();
    }
    EXPECT_EQ(client.admin("GET", "/state")["router"]["private_network"]["wl_ssid"], "QX-410ZKP");

    const std::string stateFile = ::testing::TempDir() + "routersim_bad_state.json";
    std::ofstream(stateFile) << R"({"router": {"networks": [{"ssid": ""}]}})";
    // A state file holding a network with an empty SSID makes starting the simulator throw,
    // instead of running with a bad state.
    EXPECT_THROW(RouterSimProcess({stateFile, "", {}, ""}), std::runtime_error);
}

} // namespace
