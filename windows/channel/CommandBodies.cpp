/*
 * Builds the bodies that the write commands send. Each body starts with "action_mode=" and the
 * command, followed by name=value pairs. Free text goes through EncodeValue, addresses through
 * AddressToText and MacToText, and numbers are written in decimal. The list builders cap the count
 * at the slots that exist and number the entries from 1, so an entry's parameters are named after
 * its position.
 */
#include "channel/CommandBodies.h"

#include "channel/Address.h"
#include "channel/ValueCoding.h"

#include <algorithm>

namespace channel {

namespace {

// Small integer fields are widened to unsigned here, so they print as digits rather than as
// characters.
std::string number(unsigned value) {
    return std::to_string(value);
}

// Encryption codes 3 to 5 inclusive count as WPA: 4 gives true, 6 false.
bool isWpa(uint8_t encrypt) {
    return encrypt >= 3 && encrypt <= 5;
}

// A stored count never reaches past the slots that hold the entries.
size_t entriesToSend(uint8_t count, size_t capacity) {
    // A count of 9 against 8 slots sends 8; a count within the slots is sent as it stands.
    return std::min<size_t>(count, capacity);
}

} // namespace

// WEP sends the WEP key with index 1. WPA sends the WPA key with index 0. Any other encryption
// sends an empty key with index 0, so wl_key and wl_keyIndex are always present.
std::string SetPrivateBody(const PrivateNetwork& network) {
    std::string key;
    unsigned keyIndex = 0;
    if (isWepEncryption(network.wl_encrypt)) {
        key = network.wepKey;
        keyIndex = 1;
    } else if (isWpa(network.wl_encrypt)) {
        // substr keeps at most the first 64 characters; a shorter key is sent whole.
        key = network.wpaKey.substr(0, 64);
    }
    return "action_mode=set_private&wl_ssid=" + EncodeValue(network.wl_ssid) +
           "&wl_hidden=" + number(network.wl_hidden) + "&wl_auth=" + number(network.wl_auth) +
           "&wl_encrypt=" + number(network.wl_encrypt) + "&wl_key=" + EncodeValue(key) +
           "&wl_keyIndex=" + number(keyIndex);
}

std::string SetGuestBody(const GuestNetwork& network) {
    return "action_mode=set_guest&wl_ssid=" + EncodeValue(network.wl_ssid) +
           "&wl_hidden=" + number(network.wl_hidden) + "&wl_enabled=" + number(network.wl_enabled);
}

// With prefix "wl" and two entries, the body is
// "action_mode=set_wlprofile&wl_profile_count=2&wl1_ssid=…&wl1_key=…&wl1_profile=auth,encrypt,index,manual&wl2_…".
// The four profile numbers are joined by commas in that order.
std::string ProfileListBody(const char* command, const char* prefix, const ProfileList& list) {
    const size_t count = entriesToSend(list.count, kMaxProfiles);
    std::string body = std::string("action_mode=") + command + "&" + prefix +
                       "_profile_count=" + number(static_cast<unsigned>(count));
    for (size_t i = 0; i < count; ++i) {
        const Profile& profile = list.profiles[i];
        const std::string item = "&" + std::string(prefix) + number(static_cast<unsigned>(i + 1));
        body += item + "_ssid=" + EncodeValue(profile.ssid) + item +
                "_key=" + EncodeValue(profile.key) + item + "_profile=" + number(profile.auth) +
                "," + number(profile.encrypt) + "," + number(profile.defaultKeyIndex) + "," +
                number(profile.manual);
    }
    return body;
}

std::string ConnectBody(const NetworkKey& target) {
    return "action_mode=wlc_connect&wl_ssid=" + EncodeValue(target.ssid) +
           "&wl_auth=" + number(target.auth) + "&wl_encrypt=" + number(target.encrypt) +
           "&wl_key=" + EncodeValue(target.key) + "&wl_keyIndex=" + number(target.keyIndex);
}

std::string SetMacCloneBody(const MacClone& clone) {
    // Any value other than 1 is sent as it stands, with a count of 1 and only the first slot.
    if (clone.automac_enabled != 1)
        return "action_mode=set_macclone&automac_enabled=" + number(clone.automac_enabled) +
               "&mac_count=1&mac1=" + MacToText(clone.macs[0]);
    // The count is how many slots are set, but the first slots are the ones sent.
    const auto count =
        static_cast<unsigned>(std::count_if(clone.macs.begin(), clone.macs.end(),
                                            [](const MacAddress& mac) { return !IsZeroMac(mac); }));
    std::string body = "action_mode=set_macclone&automac_enabled=1&mac_count=" + number(count);
    for (unsigned slot = 0; slot < count; ++slot)
        body += "&mac" + number(slot + 1) + "=" + MacToText(clone.macs[slot]);
    return body;
}

// Any non-zero value sends "1".
std::string SetWlcEnabledBody(uint8_t wlcEnabled) {
    return std::string("action_mode=set_wlc_enabled&wlc_enabled=") + (wlcEnabled ? "1" : "0");
}

std::string SetAccessCodeBody(const std::string& accessCode) {
    return "action_mode=set_access_code&access_code=" + EncodeValue(accessCode);
}

// With item "usercontrol" and two guests, the body is
// "action_mode=set_usercontrol&usercontrol_count=2&usercontrol1=<mac>,<listCode>&usercontrol2=…".
std::string GuestListBody(const char* command, const char* item, const GuestList& list) {
    const size_t count = entriesToSend(list.count, kMaxGuests);
    std::string body = std::string("action_mode=") + command + "&" + item +
                       "_count=" + number(static_cast<unsigned>(count));
    for (size_t i = 0; i < count; ++i) {
        const Guest& guest = list.guests[i];
        body += "&" + std::string(item) + number(static_cast<unsigned>(i + 1)) + "=" +
                MacToText(guest.mac) + "," + number(guest.listCode);
    }
    return body;
}

// Any non-zero value sends "1".
std::string SetGuestApprovalBody(uint8_t popupEnabled) {
    return std::string("action_mode=set_guest_approval&popup_enabled=") +
           (popupEnabled ? "1" : "0");
}

std::string SetDmzBody(uint32_t address) {
    return "action_mode=set_dmz&dmz_ip=" + AddressToText(address);
}

std::string SetHostBody(const std::string& hostNumber) {
    return "action_mode=set_host&host_number=" + EncodeValue(hostNumber);
}

std::string DisconnectBody(const std::string& ssid) {
    return "action_mode=wlc_disconnect&connected_ssid=" + EncodeValue(ssid);
}

// The same fields as ConnectBody, under the modify_wlprofile action.
std::string EditProfileBody(const NetworkKey& profile) {
    return "action_mode=modify_wlprofile&wl_ssid=" + EncodeValue(profile.ssid) +
           "&wl_auth=" + number(profile.auth) + "&wl_encrypt=" + number(profile.encrypt) +
           "&wl_key=" + EncodeValue(profile.key) + "&wl_keyIndex=" + number(profile.keyIndex);
}

std::string SetOperationModeBody(uint32_t swBridge) {
    return "action_mode=set_op_mode&sw_bridge=" + number(swBridge);
}

// The PPPoE texts, the access code and the host number are typed or read text too: they are
// encoded like every other value so that "&" or "=" in them cannot add parameters.
std::string SetWanBody(const WanSettings& wan) {
    // PPPoE sends the configured addresses, the DNS flag and server, the encoded account texts and
    // the DHCP flag. Static sends the addresses and the DNS server without the flag. Every form
    // ends with "&wan_unit=0".
    const std::string head = "action_mode=set_wan_info&wan_proto=";
    const std::string configured = "&wan_ipaddr_x=" + AddressToText(wan.wan_ipaddr_x) +
                                   "&wan_netmask_x=" + AddressToText(wan.wan_netmask_x) +
                                   "&wan_gateway_x=" + AddressToText(wan.wan_gateway_x);
    const std::string dns = "&wan_dns1_x=" + AddressToText(wan.wan_dns1);
    // Any value other than 1 is sent as "0"; the DHCP flag below follows the same rule.
    const std::string dnsEnable = wan.wan_dnsenable_x == 1 ? "1" : "0";
    switch (wan.wanType) {
    case kWanPppoe:
        return head + "pppoe" + configured + "&wan_dnsenable_x=" + dnsEnable + dns +
               "&wan_pppoe_username=" + EncodeValue(wan.wan_pppoe_username) +
               "&wan_pppoe_passwd=" + EncodeValue(wan.wan_pppoe_passwd) +
               "&wan_dhcpenable_x=" + (wan.wan_dhcpenable_x == 1 ? "1" : "0") +
               "&wan_pppoe_idletime=" + number(wan.wan_pppoe_idletime) +
               "&wan_pppoe_mtu=" + number(wan.wan_pppoe_mtu) +
               "&wan_pppoe_mru=" + number(wan.wan_pppoe_mru) +
               "&wan_pppoe_service=" + EncodeValue(wan.wan_pppoe_service) +
               "&wan_pppoe_ac=" + EncodeValue(wan.wan_pppoe_ac) +
               "&wan_pppoe_options_x=" + EncodeValue(wan.wan_pppoe_options_x) + "&wan_unit=0";
    case kWanStatic:
        return head + "static" + configured + dns + "&wan_unit=0";
    // Every wanType other than PPPoE and static, unknown values included, is sent as DHCP. With
    // DNS enabled no server is sent; otherwise the first DNS address is.
    default:
        if (wan.wan_dnsenable_x == 1) return head + "dhcp&wan_dnsenable_x=1&wan_unit=0";
        return head + "dhcp&wan_dnsenable_x=0" + dns + "&wan_unit=0";
    }
}

} // namespace channel
