#pragma once
// The device state record: everything the utility knows about the router, one section per
// command. Each read command clears its own section before it is sent; the reply fills it.
#include "channel/SecurityCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace channel {

inline bool isWepEncryption(int encrypt) {
    using namespace security;
    return encrypt == kEncryptWep64 || encrypt == kEncryptWep128 ||
           encrypt == kEncryptWepEitherSize;
}

using MacAddress = std::array<uint8_t, 6>;

// Longest text each field holds; longer texts from the router are cut.
constexpr size_t kSsidCapacity = 32;
constexpr size_t kWepKeyCapacity = 127;
constexpr size_t kKeyCapacity = 64;
constexpr size_t kSurveyKeyCapacity = 63;
constexpr size_t kGuestNameCapacity = 224;
constexpr size_t kAccessCodeCapacity = 8;
constexpr size_t kHostNumberCapacity = 8;
constexpr size_t kVersionCapacity = 15;
constexpr size_t kCompatibleVersionCapacity = 9;
constexpr size_t kLanIpCapacity = 15;
constexpr size_t kWanTextCapacity = 255;

constexpr size_t kMaxProfiles = 10;
constexpr size_t kMaxNetworks = 64;
constexpr size_t kMaxGuests = 32;
constexpr size_t kMacSlots = 5;

struct PrivateNetwork {
    std::string wl_ssid;
    uint8_t wl_hidden = 0;
    uint8_t wl_auth = 0;
    uint8_t wl_encrypt = 0;
    uint8_t wl_keyIndex = 0;
    std::string wepKey;
    std::string wpaKey;
};

struct GuestNetwork {
    std::string wl_ssid;
    uint8_t wl_hidden = 0;
    uint8_t wl_enabled = 0;
};

struct Profile {
    std::string ssid;
    uint8_t auth = 0;
    uint8_t encrypt = 0;
    std::string key;
    uint8_t defaultKeyIndex = 0;
    uint8_t manual = 0;
};

struct ProfileList {
    uint8_t count = 0;
    bool valid = false;
    std::array<Profile, kMaxProfiles> profiles{};
};

struct Network {
    std::string ssid;
    uint8_t channel = 0;
    uint8_t auth = 0;
    uint8_t encrypt = 0;
    uint8_t signal = 0; // 0 to 100
    MacAddress bssid{};
    uint8_t networkMode = 0;
    uint8_t status = 0;
    uint8_t profileAuth = 0;
    uint8_t profileEncrypt = 0;
    std::string key;
    uint8_t defaultKeyIndex = 0;
};

struct SiteSurveyTable {
    uint8_t count = 0;
    bool valid = false;
    std::array<Network, kMaxNetworks> networks{};
};

// A network with the key to use: the connect target and the profile edit record.
struct NetworkKey {
    std::string ssid;
    uint8_t auth = 0;
    uint8_t encrypt = 0;
    std::string key;
    uint8_t keyIndex = 0;
};

struct LinkState {
    std::string wlc_ssid;
    uint8_t wlc_state = 0;
    uint8_t wlc_sbstate = 0;
    MacAddress wlc_bssid{};
    uint8_t wwan_state = 0;
    uint8_t wan_state = 0;
    uint32_t sw_bridge = 0;
    uint32_t sw_mode = 0;

    // The router reaches its upstream network through a cable in its Ethernet port.
    bool onEthernetCable() const { return wan_state == 1; }
    // The router's Wi-Fi client has joined the network it was told to.
    bool joined() const { return wlc_state == 2; }
};

struct MacClone {
    uint8_t automac_enabled = 0;
    std::array<MacAddress, kMacSlots> macs{};
};

struct Guest {
    std::string name;
    MacAddress mac{};
    uint8_t listCode = 0;
};

struct GuestList {
    uint8_t count = 0;
    bool valid = false;
    std::array<Guest, kMaxGuests> guests{};
};

struct Versions {
    std::string firmver;
    std::string utilityver;
    std::string compatiblever;
};

enum WanType : uint8_t { kWanAutomatic = 0, kWanPppoe = 1, kWanStatic = 3 };

struct WanSettings {
    uint8_t wanType = kWanAutomatic;
    uint32_t wan_ipaddr = 0; // obtained
    uint32_t wan_netmask = 0;
    uint32_t wan_gateway = 0;
    uint32_t wan_ipaddr_x = 0; // configured
    uint32_t wan_netmask_x = 0;
    uint32_t wan_gateway_x = 0;
    uint8_t wan_dnsenable_x = 0;
    uint32_t wan_dns1 = 0;
    uint8_t wan_dhcpenable_x = 0;
    std::string wan_pppoe_username;
    std::string wan_pppoe_passwd;
    uint32_t wan_pppoe_idletime = 0;
    uint32_t wan_pppoe_mtu = 0;
    uint32_t wan_pppoe_mru = 0;
    std::string wan_pppoe_service;
    std::string wan_pppoe_ac;
    std::string wan_pppoe_options_x;
};

struct DeviceState {
    PrivateNetwork privateNetwork;
    GuestNetwork guestNetwork;
    ProfileList deviceProfiles;
    ProfileList connectionProfiles;
    uint32_t wlc_scan_state = 0; // the last scan state read while polling a survey
    SiteSurveyTable siteSurvey;
    NetworkKey connectTarget;
    LinkState linkState;
    std::string ssidToLeave;
    MacClone macClone;
    uint8_t wlc_enabled = 0;
    std::string access_code;
    GuestList guestManagement;
    GuestList notifications;
    uint8_t popup_enabled = 0;
    uint32_t dmzAddress = 0;
    std::string host_number;
    Versions versions;
    NetworkKey profileEdit;
    uint32_t operationMode = 0; // sw_bridge as the mode commands read and write it
    std::string lan_ip;
    WanSettings wan;
};

} // namespace channel
