// Every command of the catalogue: its code, log line, path and exact body.
#include "ChannelFixture.h"
#include "channel/Address.h"

#include <functional>

namespace {

using namespace channel;

// The MAC starts zeroed before ReadMac fills it from the text.
MacAddress mac(const char* text) {
    MacAddress m{};
    ReadMac(text, m);
    return m;
}

// Fills every value that a write command sends. Several values contain spaces, '&' or '=' so the
// rows also check escaping: "My Net" goes out as My%20Net, "k&y" as k%26y and "p=q" as p%3Dq.
void fillRecord(DeviceState& s) {
    // Encryption 4 makes set_private send the WPA key "k&y" with wl_keyIndex=0, even though the
    // stored index is 2.
    s.privateNetwork = {"My Net", 1, 3, 4, 2, "wep", "k&y"};
    s.guestNetwork = {"Guest 1", 0, 1};
    s.deviceProfiles.count = 2;
    s.deviceProfiles.profiles[0] = {"A B", 2, 4, "k1", 0, 1};
    s.deviceProfiles.profiles[1] = {"C", 1, 0, "", 1, 0};
    s.connectionProfiles.count = 1;
    s.connectionProfiles.profiles[0] = {"Con", 3, 4, "p=q", 0, 1};
    s.connectTarget = {"Target", 2, 4, "t k", 0};
    s.macClone.automac_enabled = 1;
    s.macClone.macs[0] = mac("00:11:22:33:44:55");
    s.macClone.macs[1] = mac("66:77:88:99:aa:bb");
    // Any non-zero value counts as on: the row below passes 5 != 0, which is sent as
    // wlc_enabled=1.
    s.wlc_enabled = 5;
    s.access_code = "12345678";
    s.guestManagement.count = 2;
    s.guestManagement.guests[0] = {"a", mac("00:00:00:00:00:01"), 1};
    s.guestManagement.guests[1] = {"b", mac("00:00:00:00:00:02"), 2};
    s.popup_enabled = 0;
    s.notifications.count = 1;
    s.notifications.guests[0] = {"n", mac("0a:0b:0c:0d:0e:0f"), 4};
    s.dmzAddress = AddressFromText("192.168.8.100");
    s.host_number = "0A1B2C3D";
    s.ssidToLeave = "Old Net";
    s.profileEdit = {"Edit", 2, 4, "ek", 1};
    s.operationMode = 1;
    s.wan.wanType = kWanStatic;
    s.wan.wan_ipaddr_x = AddressFromText("10.0.0.2");
    s.wan.wan_netmask_x = AddressFromText("255.255.255.0");
    s.wan.wan_gateway_x = AddressFromText("10.0.0.1");
    s.wan.wan_dns1 = AddressFromText("10.0.0.53");
}

// One command of the catalogue: the call that sends it, the status code it leaves, the first log
// line it writes, the path it takes, and the exact query or posted body.
struct Row {
    const char* name;
    std::function<bool(Channel&, const DeviceState&)> send;
    int code;
    const char* logLine;
    CommandPath path;
    const char* body;
    // Empty for writes and for reads whose rows accept an empty reply.
    const char* reply; // a reply that parses, for the commands that read one
};

// A complete get_wan_info reply with every field the read expects, including the empty PPPoE ones.
const char* const kWanReply =
    "wan_proto=dhcp wan_dnsenable_x=1 wan_ipaddr=10.0.0.2 wan_netmask=255.255.255.0 "
    "wan_gateway=10.0.0.1 wan_dns1=10.0.0.1 wan_pppoe_username= wan_pppoe_passwd= "
    "wan_dhcpenable_x=1 wan_pppoe_idletime=0 wan_pppoe_mtu=1492 wan_pppoe_mru=1492 "
    "wan_pppoe_service= wan_pppoe_ac= wan_pppoe_options_x=";

// Main carries the command in the URL query; Settings posts it as the body.
constexpr CommandPath M = CommandPath::Main;
constexpr CommandPath S = CommandPath::Settings;

// In the set_wlprofile row, profile {"A B",2,4,"k1",0,1} goes out as
// wl1_ssid=A%20B&wl1_key=k1&wl1_profile=2,4,0,1. In the set_macclone row, MAC text is sent in
// upper case. The two site survey rows pass their own status code, 11 or 12, as the argument.
const Row kRows[] = {
    {"reset", [](Channel& c, const DeviceState&) { return c.sendCommand_ResetDefault(); }, 4,
     "sendCommand_ResetDefault (WizcfgStatus = WAIT_RESETDEFAULT)", M, "action_mode=reset_default",
     ""},
    {"get private", [](Channel& c, const DeviceState&) { return c.sendCommand_PrivateWLAP(2); }, 5,
     "sendCommand_PrivateWLAP (WizcfgStatus = WAIT_PRIVATEWLAP_GET)", M, "action_mode=get_private",
     "wl_ssid=a wl_hidden=0 wl_auth=1 wl_encrypt=0 wl_key= wl_keyIndex=0"},
    {"set private",
     [](Channel& c, const DeviceState& s) {
         // The whole privateNetwork record is passed, but only the fields its encryption selects
         // go out, as the body shows.
         return c.sendCommand_PrivateWLAP(1, s.privateNetwork);
     },
     6, "sendCommand_PrivateWLAP (WizcfgStatus = WAIT_PRIVATEWLAP_SET)", M,
     "action_mode=set_private&wl_ssid=My%20Net&wl_hidden=1&wl_auth=3&wl_encrypt=4"
     "&wl_key=k%26y&wl_keyIndex=0",
     ""},
    {"get guest", [](Channel& c, const DeviceState&) { return c.sendCommand_GuestWLAP(2); }, 7,
     "sendCommand_GuestWLAP (WizcfgStatus = WAIT_GUESTWLAP_GET)", M, "action_mode=get_guest",
     "wl_ssid=g wl_hidden=0 wl_enabled=1"},
    {"set guest",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_GuestWLAP(1, s.guestNetwork); }, 8,
     "sendCommand_GuestWLAP (WizcfgStatus = WAIT_GUESTWLAP_SET)", M,
     "action_mode=set_guest&wl_ssid=Guest%201&wl_hidden=0&wl_enabled=1", ""},
    {"get wlprofile", [](Channel& c, const DeviceState&) { return c.sendCommand_WLProfile(2); }, 9,
     "sendCommand_WLProfile (WizcfgStatus = WAIT_WLPROFILE)", M, "action_mode=get_wlprofile", ""},
    {"set wlprofile",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_WLProfile(1, s.deviceProfiles); },
     10, "sendCommand_WLProfile (WizcfgStatus = WAIT_WLPROFILE)", S,
     "action_mode=set_wlprofile&wl_profile_count=2&wl1_ssid=A%20B&wl1_key=k1"
     "&wl1_profile=2,4,0,1&wl2_ssid=C&wl2_key=&wl2_profile=1,0,1,0",
     ""},
    {"scan state",
     [](Channel& c, const DeviceState&) { return c.sendCommand_GetSiteSurveyState(11); }, 11,
     "sendCommand_GetSiteSurveyState (WizcfgStatus = WAIT_SITESURVEY_STATE)", M,
     "action_mode=get_site_survey_state", "wlc_scan_state=1"},
    {"scan results",
     [](Channel& c, const DeviceState&) { return c.sendCommand_GetSiteSurveyState(12); }, 12,
     "sendCommand_GetSiteSurveyState (WizcfgStatus = WAIT_SITESURVEY_RESULT)", M,
     "action_mode=get_site_survey", ""},
    {"scan", [](Channel& c, const DeviceState&) { return c.sendCommand_SiteSurvey(); }, 13,
     "sendCommand_SiteSurvey (WizcfgStatus = WAIT_SITESURVEY)", M, "action_mode=site_survey", ""},
    {"connect",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_WLConnect(s.connectTarget); }, 14,
     "sendCommand_WLConnect (WizcfgStatus = WAIT_WLCONNECT)", M,
     "action_mode=wlc_connect&wl_ssid=Target&wl_auth=2&wl_encrypt=4&wl_key=t%20k"
     "&wl_keyIndex=0",
     ""},
    {"link state", [](Channel& c, const DeviceState&) { return c.sendCommand_WLCState(); }, 15,
     "sendCommand_WLCState (WizcfgStatus = WAIT_WLCSTATE)", M, "action_mode=get_state",
     "wlc_ssid= wlc_state=3 wlc_sbstate=2 wlc_bssid=00:00:00:00:00:00 wwan_state=1 wan_state=0 "
     "sw_bridge=0"},
    {"get macclone", [](Channel& c, const DeviceState&) { return c.sendCommand_MACClone(2); }, 16,
     "sendCommand_MACClone (WizcfgStatus = WAIT_MACCLONE)", M, "action_mode=get_macclone",
     "automac_enabled=0 wan_hwaddr=00:11:22:33:44:55"},
    {"set macclone",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_MACClone(1, s.macClone); }, 17,
     "sendCommand_MACClone (WizcfgStatus = WAIT_MACCLONE)", M,
     "action_mode=set_macclone&automac_enabled=1&mac_count=2&mac1=00:11:22:33:44:55"
     "&mac2=66:77:88:99:AA:BB",
     ""},
    {"get wlc enabled", [](Channel& c, const DeviceState&) { return c.sendCommand_WLCEnabled(2); },
     18, "sendCommand_WLCEnabled (WizcfgStatus = WAIT_WLCWENABLED)", M,
     "action_mode=get_wlc_enabled", "wlc_enabled=1"},
    {"set wlc enabled",
     [](Channel& c, const DeviceState& s) {
         return c.sendCommand_WLCEnabled(1, s.wlc_enabled != 0);
     },
     19, "sendCommand_WLCEnabled (WizcfgStatus = WAIT_WLCWENABLED)", M,
     "action_mode=set_wlc_enabled&wlc_enabled=1", ""},
    {"get access code", [](Channel& c, const DeviceState&) { return c.sendCommand_AccessCode(2); },
     20, "sendCommand_AccessCode (WizcfgStatus = WAIT_ACCESSCODE)", M,
     "action_mode=get_access_code", "access_code=1"},
    {"set access code",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_AccessCode(1, s.access_code); },
     21, "sendCommand_AccessCode (WizcfgStatus = WAIT_ACCESSCODE)", M,
     "action_mode=set_access_code&access_code=12345678", ""},
    {"get usercontrol", [](Channel& c, const DeviceState&) { return c.sendCommand_AccessRight(2); },
     22, "sendCommand_AccessRight (WizcfgStatus = WAIT_ACCESSRIGHT)", M,
     "action_mode=get_usercontrol", ""},
    {"set usercontrol",
     [](Channel& c, const DeviceState& s) {
         // Each guest goes out as its MAC followed by a comma and its right, for example
         // usercontrol1=00:00:00:00:00:01,1.
         return c.sendCommand_AccessRight(1, s.guestManagement);
     },
     23, "sendCommand_AccessRight (WizcfgStatus = WAIT_ACCESSRIGHT)", M,
     "action_mode=set_usercontrol&usercontrol_count=2&usercontrol1=00:00:00:00:00:01,1"
     "&usercontrol2=00:00:00:00:00:02,2",
     ""},
    {"get approval", [](Channel& c, const DeviceState&) { return c.sendCommand_GuestApproval(2); },
     24, "sendCommand_GuestApproval (WizcfgStatus = WAIT_GUESTAPPROVAL)", M,
     "action_mode=get_guest_approval", "popup_enabled=0"},
    {"set approval",
     [](Channel& c, const DeviceState& s) {
         // popup_enabled 0 gives false, sent as popup_enabled=0.
         return c.sendCommand_GuestApproval(1, s.popup_enabled != 0);
     },
     25, "sendCommand_GuestApproval (WizcfgStatus = WAIT_GUESTAPPROVAL)", M,
     "action_mode=set_guest_approval&popup_enabled=0", ""},
    {"get notification",
     [](Channel& c, const DeviceState&) { return c.sendCommand_Notification(2); }, 26,
     "sendCommand_Notification (WizcfgStatus = WAIT_NOTIFICATION)", M,
     "action_mode=get_notification", ""},
    {"set notification",
     [](Channel& c, const DeviceState& s) {
         return c.sendCommand_Notification(1, s.notifications);
     },
     27, "sendCommand_Notification (WizcfgStatus = WAIT_NOTIFICATION)", M,
     "action_mode=set_notification&notification_count=1&notification1=0A:0B:0C:0D:0E:0F,4", ""},
    {"get dmz", [](Channel& c, const DeviceState&) { return c.sendCommand_Dmz(2); }, 28,
     "sendCommand_Dmz (WizcfgStatus = WAIT_DMZ)", M, "action_mode=get_dmz", "dmz_ip=1.2.3.4"},
    {"set dmz", [](Channel& c, const DeviceState& s) { return c.sendCommand_Dmz(1, s.dmzAddress); },
     29, "sendCommand_Dmz (WizcfgStatus = WAIT_DMZ)", M, "action_mode=set_dmz&dmz_ip=192.168.8.100",
     ""},
    {"get host", [](Channel& c, const DeviceState&) { return c.sendCommand_Host(2); }, 30,
     "sendCommand_Host (WizcfgStatus = WAIT_HOST)", M, "action_mode=get_host",
     "host_number=0A1B2C3D"},
    {"set host",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_Host(1, s.host_number); }, 31,
     "sendCommand_Host (WizcfgStatus = WAIT_HOST)", M, "action_mode=set_host&host_number=0A1B2C3D",
     ""},
    {"disconnect",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_Disconnect(s.ssidToLeave); }, 32,
     "sendCommand_Disconnect (WizcfgStatus = WAIT_DISCONNECT)", M,
     "action_mode=wlc_disconnect&connected_ssid=Old%20Net", ""},
    {"reboot", [](Channel& c, const DeviceState&) { return c.sendCommand_Reboot(); }, 35,
     "sendCommand_Reboot (WizcfgStatus = WAIT_REBOOT)", M, "action_mode=reboot", ""},
    {"version", [](Channel& c, const DeviceState&) { return c.sendCommand_Version(); }, 36,
     "sendCommand_Version (WizcfgStatus = WAIT_VERSION)", M, "action_mode=get_version",
     "firmver=1 utilityver=2 compatiblever=3"},
    {"get conprofile", [](Channel& c, const DeviceState&) { return c.sendCommand_ConProfile(2); },
     38, "sendCommand_ConProfile (WizcfgStatus = WAIT_CONPROFILE)", M, "action_mode=get_conprofile",
     ""},
    {"set conprofile",
     [](Channel& c, const DeviceState& s) {
         // The key "p=q" is escaped to p%3Dq, so the '=' cannot end the field early.
         return c.sendCommand_ConProfile(1, s.connectionProfiles);
     },
     39, "sendCommand_ConProfile (WizcfgStatus = WAIT_CONPROFILE)", S,
     "action_mode=set_conprofile&con_profile_count=1&con1_ssid=Con&con1_key=p%3Dq"
     "&con1_profile=3,4,0,1",
     ""},
    {"edit profile",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_EditProfile(s.profileEdit); }, 40,
     "sendCommand_EditProfile (WizcfgStatus = WAIT_EDITPROFILE)", S,
     "action_mode=modify_wlprofile&wl_ssid=Edit&wl_auth=2&wl_encrypt=4&wl_key=ek"
     "&wl_keyIndex=1",
     ""},
    {"retry profile", [](Channel& c, const DeviceState&) { return c.sendCommand_RetryProfile(); },
     41, "sendCommand_RetryProfile (WizcfgStatus = WAIT_RETRYPROFILE)", M,
     "action_mode=retry_wlprofile", ""},
    {"get op mode", [](Channel& c, const DeviceState&) { return c.sendCommand_OperationMode(2); },
     42, "sendCommand_OeprationMode (WizcfgStatus = WAIT_OPERATIONMODE)", M,
     "action_mode=get_op_mode", "sw_bridge=0"},
    {"set op mode",
     [](Channel& c, const DeviceState& s) {
         // The record's operationMode 1 goes out as sw_bridge=1.
         return c.sendCommand_OperationMode(1, s.operationMode);
     },
     43, "sendCommand_OeprationMode (WizcfgStatus = WAIT_OPERATIONMODE)", M,
     "action_mode=set_op_mode&sw_bridge=1", ""},
    {"logout", [](Channel& c, const DeviceState&) { return c.sendCommand_Logout(); }, 44,
     "sendCommand_Logout (WizcfgStatus = WAIT_LOGOUT)", M, "action_mode=logout", ""},
    {"lan ip", [](Channel& c, const DeviceState&) { return c.sendCommand_GetLanIP(); }, 45,
     "sendCommand_Logout (WizcfgStatus = WAIT_GETLANIP)", M, "action_mode=get_lan_ip",
     "lan_ip=192.168.8.1"},
    {"get wan", [](Channel& c, const DeviceState&) { return c.sendCommand_WANInfo(2); }, 46,
     "sendCommand_WANInfo (WizcfgStatus = WAIT_WANINFO)", M, "action_mode=get_wan_info", kWanReply},
    {"set wan", [](Channel& c, const DeviceState& s) { return c.sendCommand_WANInfo(1, s.wan); },
     47, "sendCommand_WANInfo (WizcfgStatus = WAIT_WANINFO)", S,
     "action_mode=set_wan_info&wan_proto=static&wan_ipaddr_x=10.0.0.2"
     "&wan_netmask_x=255.255.255.0&wan_gateway_x=10.0.0.1&wan_dns1_x=10.0.0.53&wan_unit=0",
     ""},
    {"login",
     [](Channel& c, const DeviceState&) { return c.sendCommand_SupervisorCode("MTIzNDU2Nzg="); },
     49, "sendCommand_SupervisorCode (WizcfgStatus = WAIT_SupervisorCode)", M,
     "supervisor_code=MTIzNDU2Nzg=", ""},
};

DeviceState filledRecord() {
    DeviceState s;
    fillRecord(s);
    return s;
}

// Adds sentBody to the channel fixture, so a test can compare just the text a write produced.
class CatalogueTest : public ChannelTest {
  protected:
    // The body the builder sent: the query on the main path, the posted body otherwise.
    std::string sentBody(const std::function<bool(Channel&)>& send) {
        // Clears earlier requests and queues an empty OK, so the send gets a reply. Main-path
        // commands return the query after '?'. For ".../utilityRequest.cgi?action_mode=get_host"
        // that is "action_mode=get_host". Settings-path commands return the posted body. With no
        // request it returns "".
        http.clearRequests();
        http.queueOk("");
        send(channel);
        const auto requests = http.requests();
        if (requests.empty()) return "";
        const std::string& url = requests.back().url;
        return requests.back().body.empty() ? url.substr(url.find('?') + 1) : requests.back().body;
    }
};

// For each row: a successful send leaves the row's status code, logs its line first and makes
// exactly one POST. On the main path the query goes in the URL, over HTTP/1.0, with a 3000 ms read
// timeout; only the login uses utilitylogin.cgi. On the settings path the body is posted, not over
// HTTP/1.0, with 5000 ms connect and read timeouts.
TEST_F(CatalogueTest, EveryCommandSendsItsBodyOnItsPathWithItsCodeAndLogLine) {
    const DeviceState values = filledRecord();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        http.clearRequests();
        logLines.clear();
        http.queueOk(row.reply);

        EXPECT_TRUE(row.send(channel, values));
        EXPECT_EQ(channel.WizcfgStatus(), row.code);
        ASSERT_FALSE(log().empty());
        EXPECT_EQ(log().front(), row.logLine);
        const auto requests = http.requests();
        ASSERT_EQ(requests.size(), 1u);
        const platform::HttpRequest& request = requests.front();
        EXPECT_EQ(request.method, "POST");
        if (row.path == M) {
            const char* endpoint =
                row.code == WAIT_SupervisorCode ? "/utilitylogin.cgi?" : "/utilityRequest.cgi?";
            EXPECT_EQ(request.url, std::string("http://router.test") + endpoint + row.body);
            EXPECT_EQ(request.body, "");
            EXPECT_TRUE(request.http10);
            EXPECT_EQ(request.readTimeoutMs, 3000u);
        } else {
            EXPECT_EQ(request.url, "http://router.test/utilityRequest.cgi");
            EXPECT_EQ(request.body, row.body);
            EXPECT_FALSE(request.http10);
            EXPECT_EQ(request.connectTimeoutMs, 5000u);
            EXPECT_EQ(request.readTimeoutMs, 5000u);
        }
    }
}

TEST_F(CatalogueTest, AReadReplacesItsSectionOnlyWithAWholeReply) {
    const std::string whole = "wl_ssid=Home wl_hidden=0 wl_auth=3 wl_encrypt=4 wl_key=secret12 "
                              "wl_keyIndex=0";
    http.queueOk(whole);
    ASSERT_TRUE(channel.sendCommand_PrivateWLAP(kDirectionGet));
    // Each reply must fail and leave the stored network as the whole reply set it. The cases are:
    // fields missing, the last field missing after a short key, a number that does not read, an
    // HTML page and an empty reply.
    for (const char* failed : {"wl_ssid=Other wl_hidden=0 wl_auth=0 wl_encrypt=0", // too short
                               "wl_ssid=Other wl_hidden=0 wl_auth=0 wl_encrypt=4 wl_key=sec",
                               "wl_ssid=Other wl_hidden=x wl_auth=0 wl_encrypt=0 wl_key= "
                               "wl_keyIndex=0", // a number that does not read
                               "<html><body>Busy, try again</body></html>", ""}) {
        SCOPED_TRACE(failed);
        http.queueOk(failed);
        EXPECT_FALSE(channel.sendCommand_PrivateWLAP(kDirectionGet));
        const PrivateNetwork kept = channel.snapshot().privateNetwork;
        EXPECT_EQ(kept.wl_ssid, "Home");
        EXPECT_EQ(kept.wpaKey, "secret12");
        EXPECT_EQ(kept.wl_auth, 3);
    }
    http.queueOk("dmz_ip=1.2.3.4");
    ASSERT_TRUE(channel.sendCommand_Dmz(kDirectionGet));
    // An address with three parts does not read, so the earlier DMZ address stays.
    http.queueOk("dmz_ip=1.2.3");
    EXPECT_FALSE(channel.sendCommand_Dmz(kDirectionGet));
    EXPECT_EQ(AddressToText(channel.snapshot().dmzAddress), "1.2.3.4");
}

TEST_F(CatalogueTest, AWholeReadLeavesNothingOfAnOlderReply) {
    http.queueOk("Home,3,4,key1,1,0\nCafe,1,0,1,1");
    // Two profiles first, then one. The second read must set the count to 1 and also clear slot 1.
    ASSERT_TRUE(channel.sendCommand_ConProfile(kDirectionGet));
    http.queueOk("Office,2,4,key2,1,1");
    ASSERT_TRUE(channel.sendCommand_ConProfile(kDirectionGet));
    const ProfileList list = channel.snapshot().connectionProfiles;
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.profiles[0].ssid, "Office");
    EXPECT_EQ(list.profiles[1].ssid, "");
}

TEST_F(CatalogueTest, AWriteKeepsItsOwnValuesOnlyWhenItSucceeds) {
    PrivateNetwork network{"My Net", 0, 3, 4, 0, "", "k&y12345"};
    http.queueOk("");
    EXPECT_TRUE(channel.sendCommand_PrivateWLAP(kDirectionSet, network));
    EXPECT_EQ(channel.snapshot().privateNetwork.wl_ssid, "My Net");
    network.wl_ssid = "Lost";
    // A 404 makes the write fail, so the snapshot keeps "My Net" rather than the "Lost" it tried
    // to send.
    http.queue(platform::ScriptedHttp::status(404, "Not Found"));
    EXPECT_FALSE(channel.sendCommand_PrivateWLAP(kDirectionSet, network));
    EXPECT_EQ(channel.snapshot().privateNetwork.wl_ssid, "My Net");
}

TEST_F(CatalogueTest, OtherDirectionsSendNothingAndLogNothing) {
    // Directions other than get and set, and a survey code other than 11 or 12, are refused before
    // anything is logged or sent.
    EXPECT_FALSE(channel.sendCommand_MACClone(3));
    EXPECT_FALSE(channel.sendCommand_PrivateWLAP(0));
    EXPECT_FALSE(channel.sendCommand_GetSiteSurveyState(13));
    // A write needs its values; a read takes none.
    EXPECT_FALSE(channel.sendCommand_WANInfo(kDirectionSet));
    EXPECT_FALSE(channel.sendCommand_WANInfo(kDirectionGet, WanSettings{}));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(log().empty());
}

TEST_F(CatalogueTest, PrivateKeyFollowsTheEncryption) {
    // A 70-character WPA key and a separate WEP key with index 3. Encryption 4 sends only the
    // first 64 characters with index 0. Encryption 2 sends the WEP key with wl_keyIndex=1.
    // Encryption 0 sends an empty key with index 0.
    PrivateNetwork network{"N", 0, 2, 4, 3, "wepkey", std::string(64, 'a') + "bcdefg"};
    auto setPrivate = [&network](Channel& c) {
        return c.sendCommand_PrivateWLAP(kDirectionSet, network);
    };
    EXPECT_EQ(sentBody(setPrivate), "action_mode=set_private&wl_ssid=N&wl_hidden=0"
                                    "&wl_auth=2&wl_encrypt=4&wl_key=" +
                                        std::string(64, 'a') + "&wl_keyIndex=0");
    network.wl_encrypt = 2;
    EXPECT_EQ(sentBody(setPrivate), "action_mode=set_private&wl_ssid=N&wl_hidden=0"
                                    "&wl_auth=2&wl_encrypt=2&wl_key=wepkey&wl_keyIndex=1");
    network.wl_encrypt = 0;
    EXPECT_EQ(sentBody(setPrivate), "action_mode=set_private&wl_ssid=N&wl_hidden=0"
                                    "&wl_auth=2&wl_encrypt=0&wl_key=&wl_keyIndex=0");
}

TEST_F(CatalogueTest, MacCloneCountsSetSlotsButSendsTheFirstOnes) {
    MacClone clone;
    auto setClone = [&clone](Channel& c) { return c.sendCommand_MACClone(kDirectionSet, clone); };
    clone.automac_enabled = 1;
    // Only slot 2 is set, so mac_count is 1, yet mac1 is slot 0, which is still all zeros.
    clone.macs[2] = mac("00:00:00:00:00:03");
    EXPECT_EQ(sentBody(setClone), "action_mode=set_macclone&automac_enabled=1"
                                  "&mac_count=1&mac1=00:00:00:00:00:00");
    clone.automac_enabled = 0;
    clone.macs[0] = mac("02:00:00:00:00:01");
    EXPECT_EQ(sentBody(setClone), "action_mode=set_macclone&automac_enabled=0"
                                  "&mac_count=1&mac1=02:00:00:00:00:01");
}

TEST_F(CatalogueTest, WanBodiesByType) {
    WanSettings wan;
    auto setWan = [&wan](Channel& c) { return c.sendCommand_WANInfo(kDirectionSet, wan); };
    wan.wan_dns1 = AddressFromText("9.9.9.9");
    // Automatic WAN with DNS enable 0 sends the manual DNS server. With enable 1, in the next
    // check, it leaves the server out.
    wan.wanType = kWanAutomatic;
    wan.wan_dnsenable_x = 0;
    EXPECT_EQ(sentBody(setWan), "action_mode=set_wan_info&wan_proto=dhcp"
                                "&wan_dnsenable_x=0&wan_dns1_x=9.9.9.9&wan_unit=0");
    wan.wan_dnsenable_x = 1;
    EXPECT_EQ(sentBody(setWan),
              "action_mode=set_wan_info&wan_proto=dhcp&wan_dnsenable_x=1&wan_unit=0");
    wan.wanType = kWanPppoe;
    wan.wan_dnsenable_x = 2;
    wan.wan_dhcpenable_x = 1;
    wan.wan_ipaddr_x = AddressFromText("1.1.1.2");
    wan.wan_pppoe_username = "me@isp";
    wan.wan_pppoe_passwd = "p&wan_proto=static";
    wan.wan_pppoe_idletime = 4294967295u;
    wan.wan_pppoe_mtu = 1492;
    wan.wan_pppoe_mru = 1492;
    wan.wan_pppoe_service = "svc";
    EXPECT_EQ(sentBody(setWan),
              "action_mode=set_wan_info&wan_proto=pppoe&wan_ipaddr_x=1.1.1.2"
              "&wan_netmask_x=0.0.0.0&wan_gateway_x=0.0.0.0&wan_dnsenable_x=0"
              "&wan_dns1_x=9.9.9.9&wan_pppoe_username=me%40isp"
              "&wan_pppoe_passwd=p%26wan_proto%3Dstatic&wan_dhcpenable_x=1"
              "&wan_pppoe_idletime=4294967295&wan_pppoe_mtu=1492&wan_pppoe_mru=1492"
              "&wan_pppoe_service=svc&wan_pppoe_ac=&wan_pppoe_options_x=&wan_unit=0");
}

TEST_F(CatalogueTest, EmptyListsSendACountOfZero) {
    auto setProfiles = [](Channel& c) { return c.sendCommand_WLProfile(kDirectionSet, {}); };
    EXPECT_EQ(sentBody(setProfiles), "action_mode=set_wlprofile&wl_profile_count=0");
    // A count beyond the slots sends the slots there are.
    GuestList guests;
    // 200 is more than the 32 slots: the count goes out as 32 and entries stop at usercontrol32.
    guests.count = 200;
    auto setGuests = [&guests](Channel& c) {
        return c.sendCommand_AccessRight(kDirectionSet, guests);
    };
    const std::string body = sentBody(setGuests);
    EXPECT_NE(body.find("usercontrol_count=32&"), std::string::npos);
    EXPECT_NE(body.find("&usercontrol32="), std::string::npos);
    EXPECT_EQ(body.find("&usercontrol33="), std::string::npos);
}

} // namespace
