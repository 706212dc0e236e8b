#pragma once
// Everything the simulated router knows, as one record that the state file, the admin endpoint
// and the commands share. Member names are the router's own keys.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace routersim {

struct Settings {
    std::string supervisor_code = "12345678";
    int token_idle_seconds = 600;
    int scan_polls = 3;    // the scan is done on this get_site_survey_state poll; 0: never
    int connect_polls = 2; // the join outcome shows on this get_state poll
    std::string model = "QX-410ZKP";
    int upload_accept_delay_ms = 0; // the upload is read with this pause after each 64 KiB
    int op_mode_polls = 0;          // a new operation mode shows on this get_state poll; 0: at once
};

struct PrivateNetwork {
    std::string wl_ssid = "QX-410ZKP";
    int wl_hidden = 0;
    int wl_auth = 2;
    int wl_encrypt = 4;
    std::string wl_key = "pathwise2go";
    int wl_keyIndex = 0;
};

struct GuestNetwork {
    std::string wl_ssid = "QX-410ZKP-Guest";
    int wl_hidden = 0;
    int wl_enabled = 1;
};

// A network in the router's reach. Its key is what a join must present; replies never carry it.
struct AirNetwork {
    std::string ssid;
    int channel = 1;
    int auth = 1;
    int encrypt = 0;
    int signal = 50;
    std::string bssid = "00:00:00:00:00:00";
    int mode = 0;
    std::string key;
    int keyIndex = 0;
};

struct Profile {
    std::string ssid;
    int auth = 1;
    int encrypt = 0;
    std::string key;
    int keyIndex = 0;
    int manual = 0;
};

struct Uplink {
    std::string wlc_ssid;
    std::string wlc_bssid = "00:00:00:00:00:00";
    int wlc_state = 3;
    int wlc_sbstate = 2;
};

// A join under way: the outcome is decided when polls_left reaches 0.
struct PendingJoin {
    bool active = false;
    Profile target;
    int polls_left = 0;
};

// An operation mode set but not yet in force: the router restarts its network first.
struct PendingMode {
    bool active = false;
    int sw_bridge = 0;
    int polls_left = 0; // -1: the change never takes
};

struct Survey {
    bool running = false;
    bool done = false;
    int polls = 0;
};

struct Guest {
    std::string name;
    std::string mac;
    int code = 0; // 0 unapproved, 1 approved, 2 blocked
    bool waiting = false;
};

struct MacClone {
    int automac_enabled = 0;
    std::vector<std::string> macs;
};

struct Wan {
    std::string wan_proto = "dhcp";
    int wan_dnsenable_x = 1;
    std::string wan_ipaddr_x = "0.0.0.0";
    std::string wan_netmask_x = "0.0.0.0";
    std::string wan_gateway_x = "0.0.0.0";
    std::string wan_dns1_x = "0.0.0.0";
    std::string wan_ipaddr = "10.0.0.20";
    std::string wan_netmask = "255.255.255.0";
    std::string wan_gateway = "10.0.0.1";
    std::string wan_dns1 = "10.0.0.1";
    std::string wan_pppoe_username;
    std::string wan_pppoe_passwd;
    int wan_dhcpenable_x = 1;
    long long wan_pppoe_idletime = 0;
    long long wan_pppoe_mtu = 1492;
    long long wan_pppoe_mru = 1492;
    std::string wan_pppoe_service;
    std::string wan_pppoe_ac;
    std::string wan_pppoe_options_x;
};

struct Versions {
    std::string firmver = "3.0.0.9";
    std::string utilityver = "1.0.0.5";
    std::string compatiblever = "1.0.0.0";
};

std::vector<AirNetwork> defaultNetworks();
std::vector<Guest> defaultGuests();

// The part that reset_default brings back to how the router started.
struct Router {
    PrivateNetwork private_network;
    GuestNetwork guest_network;
    int wlc_enabled = 1;
    int wan_state = 0; // 1 while an Ethernet cable brings the uplink
    std::vector<AirNetwork> networks = defaultNetworks();
    std::vector<Profile> profiles;
    Uplink uplink;
    PendingJoin join;
    Survey survey;
    MacClone mac_clone;
    std::string wan_hwaddr = "00:1D:0F:00:00:02";
    std::string access_code = "20250101";
    int popup_enabled = 1;
    std::vector<Guest> guests = defaultGuests();
    std::string dmz_ip = "0.0.0.0";
    std::string host_number;
    Versions versions;
    int sw_bridge = 0;
    PendingMode op_mode;
    int sw_mode = 1;
    std::string lan_ip = "192.168.100.1";
    Wan wan;
};

struct FirmwareFile {
    std::string model = "QX-410ZKP";
    std::string version = "3-0-1-0";
    int size = 65536;
};

// The firmware download server's update information files (release and test folder) and images.
struct DownloadSite {
    std::vector<std::string> info_lines{"QX-410ZKP#FW3-0-1-0#UT1-0-0-6"};
    std::vector<std::string> test_info_lines{"QX-410ZKP#FW3-0-1-1#UT1-0-0-6"};
    std::vector<FirmwareFile> firmware{FirmwareFile{}, FirmwareFile{"QX-410ZKP", "3-0-1-1", 65536}};
};

struct Counters {
    int logins = 0;
    int reboots = 0;
    int resets = 0;
    int firmware_uploads = 0;
};

struct SimState {
    Settings settings;
    Router router;
    DownloadSite download;
    Counters counters;
    Router factory; // what reset_default restores; not part of the JSON
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, supervisor_code, token_idle_seconds,
                                                scan_polls, connect_polls, model,
                                                upload_accept_delay_ms, op_mode_polls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PrivateNetwork, wl_ssid, wl_hidden, wl_auth,
                                                wl_encrypt, wl_key, wl_keyIndex)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuestNetwork, wl_ssid, wl_hidden, wl_enabled)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AirNetwork, ssid, channel, auth, encrypt, signal,
                                                bssid, mode, key, keyIndex)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, ssid, auth, encrypt, key, keyIndex, manual)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Uplink, wlc_ssid, wlc_bssid, wlc_state, wlc_sbstate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PendingJoin, active, target, polls_left)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PendingMode, active, sw_bridge, polls_left)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Survey, running, done, polls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Guest, name, mac, code, waiting)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MacClone, automac_enabled, macs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wan, wan_proto, wan_dnsenable_x, wan_ipaddr_x,
                                                wan_netmask_x, wan_gateway_x, wan_dns1_x,
                                                wan_ipaddr, wan_netmask, wan_gateway, wan_dns1,
                                                wan_pppoe_username, wan_pppoe_passwd,
                                                wan_dhcpenable_x, wan_pppoe_idletime, wan_pppoe_mtu,
                                                wan_pppoe_mru, wan_pppoe_service, wan_pppoe_ac,
                                                wan_pppoe_options_x)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Versions, firmver, utilityver, compatiblever)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Router, private_network, guest_network, wlc_enabled,
                                                wan_state, networks, profiles, uplink, join, survey,
                                                mac_clone, wan_hwaddr, access_code, popup_enabled,
                                                guests, dmz_ip, host_number, versions, sw_bridge,
                                                op_mode, sw_mode, lan_ip, wan)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FirmwareFile, model, version, size)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DownloadSite, info_lines, test_info_lines, firmware)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Counters, logins, reboots, resets, firmware_uploads)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimState, settings, router, download, counters)

// The router's texts are bytes (the utility sends them in the Windows code page); in JSON each
// byte is one character, U+0000 to U+00FF, so every byte goes through and a "Café" sent by the
// utility reads as "Café". A text with a character above U+00FF is refused.
nlohmann::json stateToJson(const SimState& state);

// Builds a state from JSON laid over the defaults (a key left out keeps its default); its router
// becomes the factory state. Throws
// std::runtime_error naming the first unknown key, wrong type or invalid value.
SimState stateFromJson(const nlohmann::json& document);

} // namespace routersim
