/*
 * Checks ParseReply, which takes a code naming the awaited command and a reply body, fills the
 * matching section of a DeviceState, and reports whether the body held that section whole. The
 * fixture keeps one DeviceState and collects log lines, and tests reset the state between cases.
 * The cases cover how each section's items are found and converted, when a reply counts as failed,
 * and how lists are capped at their slot counts. They also cover how texts are percent-decoded or
 * cut to their capacities. A fuzz test runs arbitrary bytes through codes 0 to 50 and checks only
 * that sizes stay in bounds.
 */
#include "channel/ReplyParser.h"
#include "channel/Address.h"
#include "channel/Catalogue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace channel;

class ReplyParserTest : public ::testing::Test {
  protected:
    // Routes the parser's log lines into logLines so tests can compare them exactly.
    bool parse(int code, const std::string& body) {
        return ParseReply(code, body, state,
                          [this](const std::string& line) { logLines.push_back(line); });
    }

    DeviceState state;
    std::vector<std::string> logLines;
};

TEST_F(ReplyParserTest, PrivateNetworkDecodesTextsAndPicksTheKeyByEncryption) {
    // With wl_encrypt=4 the key lands in wpaKey and wepKey stays empty, and %20 in texts becomes a
    // space.
    ASSERT_TRUE(parse(WAIT_PRIVATEWLAP_GET, "wl_ssid=Home%20Net wl_hidden=0 wl_auth=3 "
                                            "wl_encrypt=4 wl_key=pass%20word wl_keyIndex=1"));
    const PrivateNetwork& p = state.privateNetwork;
    EXPECT_EQ(p.wl_ssid, "Home Net");
    EXPECT_EQ(p.wl_hidden, 0);
    EXPECT_EQ(p.wl_auth, 3);
    EXPECT_EQ(p.wl_encrypt, 4);
    EXPECT_EQ(p.wpaKey, "pass word");
    EXPECT_EQ(p.wepKey, "");
    EXPECT_EQ(p.wl_keyIndex, 1);

    // Reset so the second reply's results cannot mix with the first's.
    state = {};
    // With wl_encrypt=6 the same key field lands in wepKey instead.
    ASSERT_TRUE(parse(WAIT_PRIVATEWLAP_GET, "wl_ssid=W wl_hidden=1 wl_auth=0 wl_encrypt=6 "
                                            "wl_key=abcde wl_keyIndex=0"));
    EXPECT_EQ(state.privateNetwork.wepKey, "abcde");
    EXPECT_EQ(state.privateNetwork.wpaKey, "");
    EXPECT_EQ(state.privateNetwork.wl_keyIndex, 0);
}

// A section is read whole or not at all: an item shifted by an unencoded space, a number that
// does not read, a key missing or a reply cut short fails the read.
TEST_F(ReplyParserTest, AReplyThatDoesNotCarryItsSectionWholeFails) {
    // In the first case the unencoded space splits the SSID, so "Net" stands where wl_hidden= is
    // expected. In the first CONPROFILE case SplitFields drops the empty key field and leaves five
    // fields. The access-code case uses the wrong key name.
    const std::pair<int, std::string> cases[] = {
        {WAIT_PRIVATEWLAP_GET, "wl_ssid=Home Net wl_hidden=0 wl_auth=3 wl_encrypt=4 wl_key=k "
                               "wl_keyIndex=0"},
        {WAIT_PRIVATEWLAP_GET, "wl_ssid=x wl_hidden=? wl_auth=1 wl_encrypt=0 wl_key= "
                               "wl_keyIndex=0"},
        {WAIT_PRIVATEWLAP_GET, "wl_ssid=x wl_hidden=0 wl_auth=3 wl_encrypt=4 wl_key=abc"},
        {WAIT_PRIVATEWLAP_GET, "<html><head><title>Busy</title></head></html>"},
        {WAIT_GUESTWLAP_GET, "wl_ssid=G wl_hidden=0 wl_enabled="},
        {WAIT_WLCWENABLED_GET, "wlc_enabled=?"},
        {WAIT_GUESTAPPROVAL_GET, "popup_enabled=x"},
        {WAIT_DMZ_GET, "dmz_ip=none"},
        {WAIT_ACCESSCODE_GET, "code=12345678"},
        {WAIT_CONPROFILE_GET, "Shop,3,4,,1,0"}, // the empty key field vanished
        {WAIT_CONPROFILE_GET, "Home,2,4,key"},
        {WAIT_CONPROFILE_GET, "<html>"},
        {WAIT_ACCESSRIGHT_GET, "Phone,00:11:22:33:44:5"},
        {WAIT_WLCSTATE, "wlc_ssid=x wlc_state=1 wlc_sbstate=0 wlc_bssid=bad wwan_state=0 "
                        "wan_state=1 sw_bridge=0"},
    };
    for (const auto& [code, body] : cases) {
        state = {};
        EXPECT_FALSE(parse(code, body)) << code << " " << body;
    }
    // Byte fields keep the low 8 bits of a number that reads.
    ASSERT_TRUE(parse(WAIT_WLCWENABLED_GET, "wlc_enabled=258"));
    EXPECT_EQ(state.wlc_enabled, 2);
}

TEST_F(ReplyParserTest, TooFewItemsIsAStructuralFailure) {
    // Each body is empty or short: the link state gives six of its seven items and the version two
    // of three. The WAN info gives fourteen items where the full replies below carry fifteen.
    const std::pair<int, std::string> cases[] = {
        {WAIT_PRIVATEWLAP_GET, "wl_ssid=a wl_hidden=0 wl_auth=1"},
        {WAIT_GUESTWLAP_GET, "wl_ssid=a wl_hidden=0"},
        {WAIT_SITESURVEY_STATE, ""},
        {WAIT_WLCSTATE, "wlc_ssid= wlc_state=1 wlc_sbstate=0 wlc_bssid=00:00:00:00:00:00 "
                        "wwan_state=0 wan_state=1"},
        {WAIT_MACCLONE_GET, "automac_enabled=1"},
        {WAIT_WLCWENABLED_GET, " \r\n"},
        {WAIT_ACCESSCODE_GET, ""},
        {WAIT_GUESTAPPROVAL_GET, ""},
        {WAIT_DMZ_GET, ""},
        {WAIT_HOST_GET, ""},
        {WAIT_VERSION, "firmver=1 utilityver=2"},
        {WAIT_OPERATIONMODE_GET, ""},
        {WAIT_GETLANIP, ""},
        {WAIT_WANINFO_GET, "wan_proto=dhcp a b c d e f g h i j k l m"},
    };
    for (const auto& [code, body] : cases) {
        state = {};
        EXPECT_FALSE(parse(code, body)) << code;
    }
    // Commands whose reply is not read accept anything.
    EXPECT_TRUE(parse(WAIT_REBOOT, ""));
    EXPECT_TRUE(parse(WAIT_PRIVATEWLAP_SET, "\x01\x02"));
}

TEST_F(ReplyParserTest, ProfileListsFollowTheEncryptionRule) {
    // Cafe has encryption 0 and no key field, so its last two fields go to defaultKeyIndex and
    // manual. Home Net has encryption 4 and a key field. That key is decoded after splitting, so
    // %2C gives a comma inside the key rather than a field break.
    ASSERT_TRUE(parse(WAIT_CONPROFILE_GET, "Cafe,1,0,1,0 Home%20Net,2,4,my%2Ckey,0,1"));
    const ProfileList& list = state.connectionProfiles;
    EXPECT_EQ(list.count, 2);
    EXPECT_TRUE(list.valid);
    EXPECT_EQ(list.profiles[0].ssid, "Cafe");
    EXPECT_EQ(list.profiles[0].key, "");
    EXPECT_EQ(list.profiles[0].defaultKeyIndex, 1);
    EXPECT_EQ(list.profiles[0].manual, 0);
    EXPECT_EQ(list.profiles[1].ssid, "Home Net");
    EXPECT_EQ(list.profiles[1].auth, 2);
    EXPECT_EQ(list.profiles[1].encrypt, 4);
    EXPECT_EQ(list.profiles[1].key, "my,key");
    EXPECT_EQ(list.profiles[1].manual, 1);

    // An empty device profile reply still succeeds, with no entries and valid left false.
    ASSERT_TRUE(parse(WAIT_WLPROFILE_GET, ""));
    EXPECT_EQ(state.deviceProfiles.count, 0);
    EXPECT_FALSE(state.deviceProfiles.valid);
}

// The capacities the router's lists have: 10 profiles, 64 networks, 32 guests. The figures are
// written out, so that a changed capacity fails here.
TEST_F(ReplyParserTest, ListsKeepOnlyWhatTheirSlotsHold) {
    // Seventy entries of each kind, more than any of the lists can hold.
    std::string profiles, networks, guests;
    for (int i = 0; i < 70; ++i) {
        profiles += "P" + std::to_string(i) + ",1,0,0,0 ";
        // Seven fields per network, which is more than six, so each entry is read.
        networks += "N" + std::to_string(i) + ",6,2,4,80,00:11:22:33:44:55,1 ";
        guests += "g" + std::to_string(i) + ",00:11:22:33:44:55,1\n";
    }
    ASSERT_TRUE(parse(WAIT_WLPROFILE_GET, profiles));
    EXPECT_EQ(state.deviceProfiles.count, 10);
    EXPECT_EQ(state.deviceProfiles.profiles[9].ssid, "P9");
    ASSERT_TRUE(parse(WAIT_SITESURVEY_RESULT, networks));
    EXPECT_EQ(state.siteSurvey.count, 64);
    EXPECT_EQ(state.siteSurvey.networks[63].ssid, "N63");
    ASSERT_TRUE(parse(WAIT_ACCESSRIGHT_GET, guests));
    EXPECT_EQ(state.guestManagement.count, 32);
    EXPECT_EQ(state.guestManagement.guests[31].name, "g31");
    // Notifications use the guest entry format and the same cap of 32.
    ASSERT_TRUE(parse(WAIT_NOTIFICATION_GET, guests));
    EXPECT_EQ(state.notifications.count, 32);
}

TEST_F(ReplyParserTest, ScanStateIsLoggedAndStored) {
    // The scan state is stored and also logged with the command name and value.
    ASSERT_TRUE(parse(WAIT_SITESURVEY_STATE, "wlc_scan_state=3"));
    EXPECT_EQ(state.wlc_scan_state, 3u);
    EXPECT_EQ(logLines, std::vector<std::string>{"sendCommand_GetSiteSurveyState : 3"});
    // Without the wlc_scan_state key the reply still succeeds, and the stored 3 is overwritten
    // with 0.
    ASSERT_TRUE(parse(WAIT_SITESURVEY_STATE, "other=9"));
    EXPECT_EQ(state.wlc_scan_state, 0u);
}

TEST_F(ReplyParserTest, ScanResultsNeedMoreThanSixFields) {
    // The first entry has eleven fields, the second exactly six, and the third a MAC that does not
    // read.
    ASSERT_TRUE(parse(WAIT_SITESURVEY_RESULT,
                      "Caf%C3%A9%20Wifi,11,2,4,85,00:1A:2B:3C:4D:5E,3,2,4,k%20ey,1 "
                      "Short,1,2,3,4,00:11:22:33:44:55 "
                      "BadMac,6,1,0,30,nonsense,2"));
    const SiteSurveyTable& t = state.siteSurvey;
    EXPECT_EQ(t.count, 3);
    EXPECT_TRUE(t.valid);
    // Only %20 becomes a space here, and the other escapes stay as sent.
    EXPECT_EQ(t.networks[0].ssid, "Caf%C3%A9 Wifi");
    EXPECT_EQ(t.networks[0].channel, 11);
    EXPECT_EQ(t.networks[0].signal, 85);
    EXPECT_EQ(MacToText(t.networks[0].bssid), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(t.networks[0].networkMode, 3);
    EXPECT_EQ(t.networks[0].profileAuth, 2);
    EXPECT_EQ(t.networks[0].profileEncrypt, 4);
    EXPECT_EQ(t.networks[0].key, "k ey");
    EXPECT_EQ(t.networks[0].defaultKeyIndex, 1);
    EXPECT_EQ(t.networks[1].ssid, ""); // six fields: counted, left empty
    EXPECT_EQ(t.networks[1].channel, 0);
    EXPECT_EQ(t.networks[2].ssid, "BadMac");
    // An unreadable MAC here leaves the bssid zero without failing the reply, unlike the
    // link-state and MAC-clone sections.
    EXPECT_TRUE(IsZeroMac(t.networks[2].bssid));
}

TEST_F(ReplyParserTest, LinkStateReadsSevenItemsAndSwModeWhenPresent) {
    // Preset so the first reply, which has no sw_mode item, can be seen to leave the field
    // untouched.
    state.linkState.sw_mode = 77;
    ASSERT_TRUE(parse(WAIT_WLCSTATE, "wlc_ssid=Up%20Link wlc_state=2 wlc_sbstate=1 "
                                     "wlc_bssid=00:11:22:33:44:55 wwan_state=1 wan_state=0 "
                                     "sw_bridge=1"));
    const LinkState& l = state.linkState;
    EXPECT_EQ(l.wlc_ssid, "Up Link");
    EXPECT_EQ(l.wlc_state, 2);
    EXPECT_EQ(l.wlc_sbstate, 1);
    EXPECT_EQ(MacToText(l.wlc_bssid), "00:11:22:33:44:55");
    EXPECT_EQ(l.wwan_state, 1);
    EXPECT_EQ(l.sw_bridge, 1u);
    EXPECT_EQ(l.sw_mode, 77u);

    // An eighth item, sw_mode, is read when present.
    ASSERT_TRUE(parse(WAIT_WLCSTATE, "wlc_ssid=x wlc_state=1 wlc_sbstate=0 "
                                     "wlc_bssid=00:00:00:00:00:00 wwan_state=0 wan_state=1 "
                                     "sw_bridge=0 sw_mode=3"));
    EXPECT_EQ(l.sw_mode, 3u);
}

TEST_F(ReplyParserTest, MacCloneRequiresAReadableMac) {
    ASSERT_TRUE(parse(WAIT_MACCLONE_GET, "automac_enabled=1 wan_hwaddr=AA:BB:CC:DD:EE:FF"));
    EXPECT_EQ(state.macClone.automac_enabled, 1);
    EXPECT_EQ(MacToText(state.macClone.macs[0]), "AA:BB:CC:DD:EE:FF");
    // ReadMac keeps bytes it cannot read, but this section fails on a short MAC, a non-hex digit,
    // or a MAC under another key.
    EXPECT_FALSE(parse(WAIT_MACCLONE_GET, "automac_enabled=0 wan_hwaddr=AA:BB:CC"));
    EXPECT_FALSE(parse(WAIT_MACCLONE_GET, "automac_enabled=0 wan_hwaddr=AA:BB:CC:DD:EE:GG"));
    EXPECT_FALSE(parse(WAIT_MACCLONE_GET, "automac_enabled=0 other=AA:BB:CC:DD:EE:FF"));
}

TEST_F(ReplyParserTest, SingleValueSectionsAndTheirCapacities) {
    // Texts are cut to their capacities, so the access code keeps 8 of its 12 digits.
    ASSERT_TRUE(parse(WAIT_ACCESSCODE_GET, "access_code=123456789012"));
    EXPECT_EQ(state.access_code, "12345678");
    ASSERT_TRUE(parse(WAIT_DMZ_GET, "dmz_ip=192.168.8.100"));
    EXPECT_EQ(AddressToText(state.dmzAddress), "192.168.8.100");
    ASSERT_TRUE(parse(WAIT_HOST_GET, "host_number=0A1B2C3D"));
    EXPECT_EQ(state.host_number, "0A1B2C3D");
    // firmver keeps its first 15 characters and compatiblever its first 9, while utilityver fits
    // whole.
    ASSERT_TRUE(parse(WAIT_VERSION, "firmver=1.2.3.4567890123456789 utilityver=2.0 "
                                    "compatiblever=1.0.0.0.0.0"));
    EXPECT_EQ(state.versions.firmver, "1.2.3.456789012");
    EXPECT_EQ(state.versions.utilityver, "2.0");
    EXPECT_EQ(state.versions.compatiblever, "1.0.0.0.0");
    ASSERT_TRUE(parse(WAIT_OPERATIONMODE_GET, "sw_bridge=1"));
    EXPECT_EQ(state.operationMode, 1u);
    ASSERT_TRUE(parse(WAIT_GETLANIP, "lan_ip=192.168.8.1"));
    EXPECT_EQ(state.lan_ip, "192.168.8.1");
}

TEST_F(ReplyParserTest, PppoeTextsArriveEncodedAndAreStoredDecoded) {
    // Items here are separated by line ends. Each PPPoE text is decoded once, so %25 ends as a
    // literal percent sign and is not decoded again.
    ASSERT_TRUE(parse(WAIT_WANINFO_GET,
                      "wan_proto=pppoe\nwan_dnsenable_x=1\nwan_ipaddr_x=10.0.0.2\n"
                      "wan_netmask_x=255.0.0.0\nwan_gateway_x=10.0.0.1\nwan_dns1_x=8.8.8.8\n"
                      "wan_pppoe_username=john%20smith%40isp\nwan_pppoe_passwd=a%26b%3Dc%25\n"
                      "wan_dhcpenable_x=1\nwan_pppoe_idletime=0\nwan_pppoe_mtu=1492\n"
                      "wan_pppoe_mru=1492\nwan_pppoe_service=my%20isp\nwan_pppoe_ac=%22ac%22\n"
                      "wan_pppoe_options_x=lcp-echo-interval%2030\n"));
    const WanSettings& w = state.wan;
    EXPECT_EQ(w.wan_pppoe_username, "john smith@isp");
    EXPECT_EQ(w.wan_pppoe_passwd, "a&b=c%");
    EXPECT_EQ(w.wan_pppoe_service, "my isp");
    EXPECT_EQ(w.wan_pppoe_ac, "\"ac\"");
    EXPECT_EQ(w.wan_pppoe_options_x, "lcp-echo-interval 30");
}

TEST_F(ReplyParserTest, WanSettingsFillConfiguredOrObtainedAddressesByType) {
    // The nine items that follow the address items in both WAN forms.
    const std::string tail = " wan_pppoe_username=user wan_pppoe_passwd=secret "
                             "wan_dhcpenable_x=1 wan_pppoe_idletime=4294967295 "
                             "wan_pppoe_mtu=1492 wan_pppoe_mru=1490 wan_pppoe_service=svc "
                             "wan_pppoe_ac=ac wan_pppoe_options_x=opt";
    // With pppoe the _x address keys are read, and the obtained wan_ipaddr stays 0.
    ASSERT_TRUE(parse(WAIT_WANINFO_GET, "wan_proto=pppoe wan_dnsenable_x=1 "
                                        "wan_ipaddr_x=10.0.0.2 wan_netmask_x=255.0.0.0 "
                                        "wan_gateway_x=10.0.0.1 wan_dns1_x=8.8.8.8" +
                                            tail));
    const WanSettings& w = state.wan;
    EXPECT_EQ(w.wanType, kWanPppoe);
    EXPECT_EQ(AddressToText(w.wan_ipaddr_x), "10.0.0.2");
    EXPECT_EQ(AddressToText(w.wan_netmask_x), "255.0.0.0");
    EXPECT_EQ(AddressToText(w.wan_gateway_x), "10.0.0.1");
    EXPECT_EQ(AddressToText(w.wan_dns1), "8.8.8.8");
    EXPECT_EQ(w.wan_ipaddr, 0u);
    EXPECT_EQ(w.wan_pppoe_username, "user");
    EXPECT_EQ(w.wan_pppoe_passwd, "secret");
    EXPECT_EQ(w.wan_dhcpenable_x, 1);
    // 4294967295 fits the unsigned idle time without wrapping.
    EXPECT_EQ(w.wan_pppoe_idletime, 4294967295u);
    EXPECT_EQ(w.wan_pppoe_mtu, 1492u);
    EXPECT_EQ(w.wan_pppoe_mru, 1490u);
    EXPECT_EQ(w.wan_pppoe_options_x, "opt");

    state = {};
    // With dhcp the plain keys fill the obtained addresses, and the _x fields stay 0.
    ASSERT_TRUE(parse(WAIT_WANINFO_GET, "wan_proto=dhcp wan_dnsenable_x=0 wan_ipaddr=1.2.3.4 "
                                        "wan_netmask=255.255.255.0 wan_gateway=1.2.3.1 "
                                        "wan_dns1=1.2.3.53" +
                                            tail));
    EXPECT_EQ(state.wan.wanType, kWanAutomatic);
    EXPECT_EQ(AddressToText(state.wan.wan_ipaddr), "1.2.3.4");
    EXPECT_EQ(AddressToText(state.wan.wan_dns1), "1.2.3.53");
    EXPECT_EQ(state.wan.wan_ipaddr_x, 0u);
}

// Only line ends and other control characters separate guests: spaces belong to the names.
TEST_F(ReplyParserTest, GuestNamesKeepSpacesAndCommas) {
    // Two guests split at the line end, and the comma after "phone" stays part of the first name
    // rather than breaking a field.
    ASSERT_TRUE(parse(WAIT_ACCESSRIGHT_GET, "Guest phone, work,00:11:22:33:44:55,1\n"
                                            "Caf&#233;,AA:BB:CC:DD:EE:FF,2"));
    const GuestList& list = state.guestManagement;
    EXPECT_EQ(list.count, 2);
    EXPECT_TRUE(list.valid);
    EXPECT_EQ(list.guests[0].name, "Guest phone, work");
    EXPECT_EQ(MacToText(list.guests[0].mac), "00:11:22:33:44:55");
    EXPECT_EQ(list.guests[0].listCode, 1);
    EXPECT_EQ(list.guests[1].name, "Caf&#233;"); // stored as it came; shown decoded
    EXPECT_EQ(list.guests[1].listCode, 2);
}

// The MAC and code are the last 20 characters, so a quote in a name takes nothing apart.
TEST_F(ReplyParserTest, GuestNamesMayHoldQuotes) {
    // The quotes here do not open a quoted stretch as they would in SplitFields.
    ASSERT_TRUE(parse(WAIT_NOTIFICATION_GET, "Joe's \"phone\",00:11:22:33:44:55,5 "));
    EXPECT_EQ(state.notifications.count, 1);
    EXPECT_EQ(state.notifications.guests[0].name, "Joe's \"phone\"");
    EXPECT_EQ(MacToText(state.notifications.guests[0].mac), "00:11:22:33:44:55");
    EXPECT_EQ(state.notifications.guests[0].listCode, 5);
}

// A body of 256 KiB is still read; one byte more is a failed reply that fills nothing.
TEST_F(ReplyParserTest, ABodyOverTheCapIsAFailedReply) {
    const std::string guest = "Guest phone, work,00:11:22:33:44:55,1\n";
    const std::string privateItems =
        "wl_ssid=Home%20Net wl_hidden=0 wl_auth=3 wl_encrypt=0 wl_key= wl_keyIndex=0 ";
    // Runs once at exactly kMaxReplyBody bytes and once at one byte over.
    for (const size_t extra : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(extra);
        const bool fits = extra == 0;
        std::string guests = guest;
        // Padding with line ends adds only separators, so at either size the body carries the same
        // single guest.
        guests.resize(kMaxReplyBody + extra, '\n');
        state = {};
        EXPECT_EQ(parse(WAIT_ACCESSRIGHT_GET, guests), fits);
        // Over the cap nothing is filled, not even the first guest.
        EXPECT_EQ(state.guestManagement.count, fits ? 1 : 0);
        std::string network = privateItems;
        network.resize(kMaxReplyBody + extra, '\n');
        EXPECT_EQ(parse(WAIT_PRIVATEWLAP_GET, network), fits);
        EXPECT_EQ(state.privateNetwork.wl_ssid, fits ? "Home Net" : "");
    }
}

TEST(ReplyParserFuzz, AnyBytesParseWithinBoundsForEveryCode) {
    // Binary, unterminated quotes, huge items and stray separators must never break the parser.
    std::string noise;
    // A fixed seed makes the noise the same on every run.
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        // Linear congruential step, where the bits from 16 up pick a pool character and sizeof
        // pool - 1 leaves out the array's closing NUL.
        seed = seed * 1103515245u + 12345u;
        const char pool[] = "\"',:=%&; \r\n\x01\xFF"
                            "abcz0129";
        noise += pool[(seed >> 16) % (sizeof pool - 1)];
    }
    // The samples aim at unclosed quotes, leading NUL bytes, an oversized SSID, too many items and
    // long runs of separators.
    const std::string samples[] = {
        noise,
        std::string(100000, 'x'),
        "\"",
        "\"\"\"",
        std::string(5, '\0') + "a=b",
        "wl_ssid=" + std::string(5000, 'A') + " a b c d e f g h i j k l m n o",
        std::string(300, ',') + " " + std::string(300, ':'),
    };
    // Every code from 0 to 50 is tried, named or not, and the return value is not checked, only
    // the bounds.
    for (int code = 0; code <= 50; ++code) {
        for (const std::string& body : samples) {
            DeviceState state;
            ParseReply(code, body, state, [](const std::string&) {});
            EXPECT_LE(state.privateNetwork.wl_ssid.size(), kSsidCapacity);
            EXPECT_LE(state.guestManagement.count, kMaxGuests);
            EXPECT_LE(state.notifications.count, kMaxGuests);
            EXPECT_LE(state.siteSurvey.count, kMaxNetworks);
            EXPECT_LE(state.wan.wan_pppoe_username.size(), kWanTextCapacity);
            for (const Guest& g : state.notifications.guests)
                EXPECT_LE(g.name.size(), kGuestNameCapacity);
        }
    }
    // The login-header reader is fed the same noise and must not return text holding the token
    // key.
    EXPECT_EQ(TokenFromLoginHeader(noise).find("norvane_token="), std::string::npos);
}

} // namespace
