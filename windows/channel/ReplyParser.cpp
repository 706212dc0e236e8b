#include "channel/ReplyParser.h"

#include "channel/Address.h"
#include "channel/Catalogue.h"
#include "channel/ReplyItems.h"
#include "channel/ValueCoding.h"

#include <algorithm>
#include <vector>

namespace channel {

namespace {

using Items = std::vector<std::string>;

// Reads keyed values of item k into fields; a missing key leaves the field as it is.
class ItemReader {
  public:
    explicit ItemReader(const Items& items) : items_(items) {}

    size_t size() const { return items_.size(); }

    void text(size_t k, const char* key, std::string& field, size_t capacity) const {
        std::string value;
        if (KeyedValue(items_, k, key, value)) StoreText(field, value, capacity);
    }
    void decoded(size_t k, const char* key, std::string& field, size_t capacity) const {
        std::string value;
        if (KeyedValue(items_, k, key, value)) StoreText(field, DecodeValue(value), capacity);
    }
    template <typename Field>
    void number(size_t k, const char* key, Field& field, int64_t defaultValue = 0) const {
        std::string value;
        if (KeyedValue(items_, k, key, value))
            field = static_cast<Field>(ReadNumber(value, defaultValue));
    }
    void address(size_t k, const char* key, uint32_t& field) const {
        std::string value;
        if (KeyedValue(items_, k, key, value)) field = AddressFromText(value);
    }
    // False when the item carries the key but not a six-part MAC.
    bool mac(size_t k, const char* key, MacAddress& field) const {
        std::string value;
        return !KeyedValue(items_, k, key, value) || ReadMac(value, field);
    }

  private:
    const Items& items_;
};

template <typename Field> void fieldNumber(const Items& fields, size_t i, Field& field) {
    if (i < fields.size()) field = static_cast<Field>(ReadNumber(fields[i], 0));
}

void fieldDecoded(const Items& fields, size_t i, std::string& field, size_t capacity) {
    if (i < fields.size()) StoreText(field, DecodeValue(fields[i]), capacity);
}

uint8_t storedCount(size_t items, size_t capacity) {
    return static_cast<uint8_t>(std::min(items, capacity));
}

bool parsePrivate(const ItemReader& in, PrivateNetwork& section) {
    if (in.size() < 4) return false;
    in.decoded(0, "wl_ssid=", section.wl_ssid, kSsidCapacity);
    in.number(1, "wl_hidden=", section.wl_hidden, 1);
    in.number(2, "wl_auth=", section.wl_auth, 1);
    in.number(3, "wl_encrypt=", section.wl_encrypt, 0);
    const bool wep = isWepEncryption(section.wl_encrypt);
    if (wep)
        in.decoded(4, "wl_key=", section.wepKey, kWepKeyCapacity);
    else
        in.decoded(4, "wl_key=", section.wpaKey, kKeyCapacity);
    in.number(5, "wl_keyIndex=", section.wl_keyIndex);
    return true;
}

bool parseGuestNetwork(const ItemReader& in, GuestNetwork& section) {
    if (in.size() < 3) return false;
    in.decoded(0, "wl_ssid=", section.wl_ssid, kSsidCapacity);
    in.number(1, "wl_hidden=", section.wl_hidden, 1);
    in.number(2, "wl_enabled=", section.wl_enabled, 1);
    return true;
}

void parseProfiles(const Items& items, ProfileList& list) {
    list.count = storedCount(items.size(), kMaxProfiles);
    list.valid = !items.empty();
    for (size_t i = 0; i < list.count; ++i) {
        const Items fields = SplitFields(items[i], ',');
        Profile& profile = list.profiles[i];
        fieldDecoded(fields, 0, profile.ssid, kSsidCapacity);
        fieldNumber(fields, 1, profile.auth);
        fieldNumber(fields, 2, profile.encrypt);
        size_t next = 3;
        if (profile.encrypt != 0)
            fieldDecoded(fields, next++, profile.key, kKeyCapacity);
        else
            profile.key.clear();
        fieldNumber(fields, next, profile.defaultKeyIndex);
        fieldNumber(fields, next + 1, profile.manual);
    }
}

void parseSurvey(const Items& items, SiteSurveyTable& table) {
    table.count = storedCount(items.size(), kMaxNetworks);
    table.valid = !items.empty();
    for (size_t i = 0; i < table.count; ++i) {
        const Items fields = SplitFields(items[i], ',');
        if (fields.size() <= 6) continue;
        Network& network = table.networks[i];
        fieldDecoded(fields, 0, network.ssid, kSsidCapacity);
        fieldNumber(fields, 1, network.channel);
        fieldNumber(fields, 2, network.auth);
        fieldNumber(fields, 3, network.encrypt);
        fieldNumber(fields, 4, network.signal);
        if (!ReadMac(fields[5], network.bssid)) network.bssid = {};
        fieldNumber(fields, 6, network.networkMode);
        fieldNumber(fields, 7, network.profileAuth);
        fieldNumber(fields, 8, network.profileEncrypt);
        fieldDecoded(fields, 9, network.key, kSurveyKeyCapacity);
        fieldNumber(fields, 10, network.defaultKeyIndex);
        network.status = 0;
    }
}

bool parseLinkState(const ItemReader& in, LinkState& section) {
    if (in.size() < 7) return false;
    in.decoded(0, "wlc_ssid=", section.wlc_ssid, kSsidCapacity);
    in.number(1, "wlc_state=", section.wlc_state);
    in.number(2, "wlc_sbstate=", section.wlc_sbstate);
    MacAddress bssid = section.wlc_bssid;
    if (in.mac(3, "wlc_bssid=", bssid)) section.wlc_bssid = bssid;
    in.number(4, "wwan_state=", section.wwan_state);
    in.number(5, "wan_state=", section.wan_state);
    in.number(6, "sw_bridge=", section.sw_bridge);
    in.number(7, "sw_mode=", section.sw_mode);
    return true;
}

bool parseMacClone(const Items& items, const ItemReader& in, MacClone& section) {
    if (in.size() < 2) return false;
    in.number(0, "automac_enabled=", section.automac_enabled);
    std::string value;
    return KeyedValue(items, 1, "wan_hwaddr=", value) && ReadMac(value, section.macs[0]);
}

// Guest names may hold spaces and commas: the list keeps them as "%20" while cutting, and the
// name is the item without its last 20 characters (",MAC,code").
bool parseGuests(const std::string& body, GuestList& list) {
    Items items = SplitReplyItems(ReplaceAll(body, " ", "%20"));
    list.count = storedCount(items.size(), kMaxGuests);
    list.valid = !items.empty();
    bool macsRead = true;
    for (size_t i = 0; i < list.count; ++i) {
        const std::string item = ReplaceAll(ReplaceAll(items[i], "%20", " "), " ", "%20");
        Items fields = SplitFields(item, ',');
        if (fields.size() < 2) continue;
        for (std::string& field : fields)
            field = ReplaceAll(field, "%20", " ");
        Guest& guest = list.guests[i];
        const std::string name = item.size() > 20 ? item.substr(0, item.size() - 20) : "";
        StoreText(guest.name, ReplaceAll(name, "%20", " "), kGuestNameCapacity);
        if (!ReadMac(fields[fields.size() - 2], guest.mac)) {
            guest.mac = {};
            macsRead = false;
        }
        guest.listCode = static_cast<uint8_t>(ReadNumber(fields.back(), 0));
    }
    return macsRead;
}

bool parseWan(const ItemReader& in, const Items& items, WanSettings& wan) {
    if (in.size() < 15) return false;
    std::string proto;
    KeyedValue(items, 0, "wan_proto=", proto);
    wan.wanType = proto == "pppoe" ? kWanPppoe : proto == "static" ? kWanStatic : kWanAutomatic;
    in.number(1, "wan_dnsenable_x=", wan.wan_dnsenable_x);
    if (wan.wanType == kWanPppoe || wan.wanType == kWanStatic) {
        in.address(2, "wan_ipaddr_x=", wan.wan_ipaddr_x);
        in.address(3, "wan_netmask_x=", wan.wan_netmask_x);
        in.address(4, "wan_gateway_x=", wan.wan_gateway_x);
        in.address(5, "wan_dns1_x=", wan.wan_dns1);
    } else {
        in.address(2, "wan_ipaddr=", wan.wan_ipaddr);
        in.address(3, "wan_netmask=", wan.wan_netmask);
        in.address(4, "wan_gateway=", wan.wan_gateway);
        in.address(5, "wan_dns1=", wan.wan_dns1);
    }
    in.decoded(6, "wan_pppoe_username=", wan.wan_pppoe_username, kWanTextCapacity);
    in.decoded(7, "wan_pppoe_passwd=", wan.wan_pppoe_passwd, kWanTextCapacity);
    in.number(8, "wan_dhcpenable_x=", wan.wan_dhcpenable_x);
    in.number(9, "wan_pppoe_idletime=", wan.wan_pppoe_idletime);
    in.number(10, "wan_pppoe_mtu=", wan.wan_pppoe_mtu);
    in.number(11, "wan_pppoe_mru=", wan.wan_pppoe_mru);
    in.decoded(12, "wan_pppoe_service=", wan.wan_pppoe_service, kWanTextCapacity);
    in.decoded(13, "wan_pppoe_ac=", wan.wan_pppoe_ac, kWanTextCapacity);
    in.decoded(14, "wan_pppoe_options_x=", wan.wan_pppoe_options_x, kWanTextCapacity);
    return true;
}

} // namespace

bool ParseReply(int wizcfgStatus, const std::string& body, DeviceState& state, const LogSink& log) {
    if (body.size() > kMaxReplyBody) return false;
    if (wizcfgStatus == WAIT_ACCESSRIGHT_GET) return parseGuests(body, state.guestManagement);
    if (wizcfgStatus == WAIT_NOTIFICATION_GET) return parseGuests(body, state.notifications);

    const Items items = SplitReplyItems(body);
    const ItemReader in(items);
    switch (wizcfgStatus) {
    case WAIT_PRIVATEWLAP_GET:
        return parsePrivate(in, state.privateNetwork);
    case WAIT_GUESTWLAP_GET:
        return parseGuestNetwork(in, state.guestNetwork);
    case WAIT_WLPROFILE_GET:
        parseProfiles(items, state.deviceProfiles);
        return true;
    case WAIT_CONPROFILE_GET:
        parseProfiles(items, state.connectionProfiles);
        return true;
    case WAIT_SITESURVEY_STATE: {
        if (items.empty()) return false;
        std::string value;
        KeyedValue(items, 0, "wlc_scan_state=", value);
        log("sendCommand_GetSiteSurveyState : " + value);
        state.wlc_scan_state = static_cast<uint32_t>(ReadNumber(value, 0));
        return true;
    }
    case WAIT_SITESURVEY_RESULT:
        parseSurvey(items, state.siteSurvey);
        return true;
    case WAIT_WLCSTATE:
        return parseLinkState(in, state.linkState);
    case WAIT_MACCLONE_GET:
        return parseMacClone(items, in, state.macClone);
    case WAIT_WLCWENABLED_GET:
        if (items.empty()) return false;
        in.number(0, "wlc_enabled=", state.wlc_enabled, 1);
        return true;
    case WAIT_ACCESSCODE_GET:
        if (items.empty()) return false;
        in.text(0, "access_code=", state.access_code, kAccessCodeCapacity);
        return true;
    case WAIT_GUESTAPPROVAL_GET:
        if (items.empty()) return false;
        in.number(0, "popup_enabled=", state.popup_enabled, 1);
        return true;
    case WAIT_DMZ_GET:
        if (items.empty()) return false;
        in.address(0, "dmz_ip=", state.dmzAddress);
        return true;
    case WAIT_HOST_GET:
        if (items.empty()) return false;
        in.text(0, "host_number=", state.host_number, kHostNumberCapacity);
        return true;
    case WAIT_VERSION:
        if (items.size() < 3) return false;
        in.text(0, "firmver=", state.versions.firmver, kVersionCapacity);
        in.text(1, "utilityver=", state.versions.utilityver, kVersionCapacity);
        in.text(2, "compatiblever=", state.versions.compatiblever, kCompatibleVersionCapacity);
        return true;
    case WAIT_OPERATIONMODE_GET:
        if (items.empty()) return false;
        in.number(0, "sw_bridge=", state.operationMode);
        return true;
    case WAIT_GETLANIP:
        if (items.empty()) return false;
        in.text(0, "lan_ip=", state.lan_ip, kLanIpCapacity);
        return true;
    case WAIT_WANINFO_GET:
        return parseWan(in, items, state.wan);
    default:
        return true;
    }
}

std::string TokenFromLoginHeader(const std::string& header) {
    for (const std::string& item : SplitReplyItems(header))
        if (item.find("norvane_token=") != std::string::npos) return item;
    return "";
}

} // namespace channel
