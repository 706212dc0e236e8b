/*
 * `ParseReply` chooses a section of the device state by the outstanding wait code and fills it
 * from the reply body. Most sections go through `ItemReader`, which expects each key at the start
 * of a fixed item position and records whether every item and value read. List replies (profiles,
 * survey, guests) cut each item into comma fields instead. Guest lists bypass the shared item
 * split because names may hold spaces. The result reports whether the section was read whole;
 * fields stored before a failure keep their new values.
 */
#include "channel/ReplyParser.h"

#include "channel/Address.h"
#include "channel/Catalogue.h"
#include "channel/ReplyItems.h"
#include "channel/ValueCoding.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace channel {

namespace {

using Items = std::vector<std::string>;

// A number with nothing else in the text; a byte field keeps the low 8 bits.
template <typename Field> bool ReadWholeNumber(const std::string& text, Field& field) {
    // A default of -1 makes every failure, a negative number included, land below zero. Bytes
    // wrap: "300" read into a `uint8_t` stores 44.
    const int64_t number = ReadNumber(text, -1);
    if (number < 0) return false;
    field = static_cast<Field>(number);
    return true;
}

// Six hexadecimal pairs joined by colons, and nothing else.
bool ReadWholeMac(const std::string& text, MacAddress& mac) {
    // 17 is six hex pairs plus five colons; `i % 3 == 2` puts the colons at 2, 5, 8, 11 and 14.
    if (text.size() != 17) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool colon = i % 3 == 2;
        if (colon ? text[i] != ':' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return ReadMac(text, mac);
}

// Reads keyed values of item k into fields. A section is read whole or not at all: an item that
// does not begin with its key, a number or address that does not read, or an item missing
// (a reply cut short, or a page instead of items) makes the reading incomplete.
class ItemReader {
  public:
    explicit ItemReader(const Items& items) : items_(items) {}

    size_t size() const { return items_.size(); }
    bool whole() const { return whole_; }

    // Stores the value as sent; a missing or wrongly keyed item leaves the field as it was but
    // marks the reading incomplete.
    void text(size_t k, const char* key, std::string& field, size_t capacity) {
        if (const std::string* value = find(k, key)) StoreText(field, *value, capacity);
    }
    void decoded(size_t k, const char* key, std::string& field, size_t capacity) {
        if (const std::string* value = find(k, key))
            StoreText(field, DecodeValue(*value), capacity);
    }
    // A value that does not read marks the reading incomplete and leaves the field unchanged,
    // since `ReadWholeNumber` writes only on success.
    template <typename Field> void number(size_t k, const char* key, Field& field) {
        const std::string* value = find(k, key);
        if (value && !ReadWholeNumber(*value, field)) whole_ = false;
    }
    void address(size_t k, const char* key, uint32_t& field) {
        const std::string* value = find(k, key);
        if (value && !ReadAddress(*value, field)) whole_ = false;
    }
    void mac(size_t k, const char* key, MacAddress& field) {
        const std::string* value = find(k, key);
        if (value && !ReadWholeMac(*value, field)) whole_ = false;
    }

  private:
    const std::string* find(size_t k, const char* key) {
        // Unlike `KeyedValue`, the key must open the item. The value is held in `value_`, so the
        // returned pointer stays good only until the next `find`.
        if (k < items_.size() && items_[k].compare(0, std::strlen(key), key) == 0) {
            value_ = items_[k].substr(std::strlen(key));
            return &value_;
        }
        whole_ = false;
        return nullptr;
    }

    const Items& items_;
    bool whole_ = true;
    std::string value_;
};

void fieldDecoded(const Items& fields, size_t i, std::string& field, size_t capacity) {
    if (i < fields.size()) StoreText(field, DecodeValue(fields[i]), capacity);
}

template <typename Field> void fieldNumber(const Items& fields, size_t i, Field& field) {
    // Unreadable text becomes 0 instead of failing, so a survey row is never rejected for a bad
    // number.
    if (i < fields.size()) field = static_cast<Field>(ReadNumber(fields[i], 0));
}

uint8_t storedCount(size_t items, size_t capacity) {
    // Items beyond capacity are ignored: a reply of 12 profile lines stores 10.
    return static_cast<uint8_t>(std::min(items, capacity));
}

bool parsePrivate(ItemReader& in, PrivateNetwork& section) {
    in.decoded(0, "wl_ssid=", section.wl_ssid, kSsidCapacity);
    in.number(1, "wl_hidden=", section.wl_hidden);
    in.number(2, "wl_auth=", section.wl_auth);
    in.number(3, "wl_encrypt=", section.wl_encrypt);
    // Uses the encryption code just read at item 3 (or the previous one if it did not read) to
    // route item 4 into one key field; the other key field keeps its old value.
    if (isWepEncryption(section.wl_encrypt))
        in.decoded(4, "wl_key=", section.wepKey, kWepKeyCapacity);
    else
        in.decoded(4, "wl_key=", section.wpaKey, kKeyCapacity);
    in.number(5, "wl_keyIndex=", section.wl_keyIndex);
    return in.whole();
}

bool parseGuestNetwork(ItemReader& in, GuestNetwork& section) {
    in.decoded(0, "wl_ssid=", section.wl_ssid, kSsidCapacity);
    in.number(1, "wl_hidden=", section.wl_hidden);
    in.number(2, "wl_enabled=", section.wl_enabled);
    return in.whole();
}

// Each profile is "SSID,auth,encrypt[,key],key index,manual" (the key only when encrypted); a
// line with fewer fields or a number that does not read is a list cut short.
bool parseProfiles(const Items& items, ProfileList& list) {
    // `count` and `valid` are set before any line is read and stay as set when a later line
    // returns false.
    list.count = storedCount(items.size(), kMaxProfiles);
    list.valid = !items.empty();
    for (size_t i = 0; i < list.count; ++i) {
        const Items fields = SplitFields(items[i], ',');
        Profile& profile = list.profiles[i];
        // Five fields is the shortest, unencrypted line: "Home,1,0,0,1" gives auth 1, encrypt 0,
        // key index 0, manual 1.
        if (fields.size() < 5 || !ReadWholeNumber(fields[1], profile.auth) ||
            !ReadWholeNumber(fields[2], profile.encrypt))
            return false;
        fieldDecoded(fields, 0, profile.ssid, kSsidCapacity);
        size_t next = 3;
        // A nonzero encryption code puts the key in field 3 and moves the index and manual flag to
        // 4 and 5, so "Home,2,4,secret,1,0" needs six fields.
        if (profile.encrypt != 0)
            fieldDecoded(fields, next++, profile.key, kKeyCapacity);
        else
            profile.key.clear();
        if (fields.size() < next + 2 || !ReadWholeNumber(fields[next], profile.defaultKeyIndex) ||
            !ReadWholeNumber(fields[next + 1], profile.manual))
            return false;
    }
    return true;
}

void parseSurvey(const Items& items, SiteSurveyTable& table) {
    table.count = storedCount(items.size(), kMaxNetworks);
    table.valid = !items.empty();
    for (size_t i = 0; i < table.count; ++i) {
        const Items fields = SplitFields(items[i], ',');
        // Rows of six fields or fewer are passed over but still counted, so that slot keeps its
        // previous contents; fields 7 to 10 are optional.
        if (fields.size() <= 6) continue;
        Network& network = table.networks[i];
        fieldDecoded(fields, 0, network.ssid, kSsidCapacity);
        fieldNumber(fields, 1, network.channel);
        fieldNumber(fields, 2, network.auth);
        fieldNumber(fields, 3, network.encrypt);
        fieldNumber(fields, 4, network.signal);
        // A BSSID that does not read is stored as all zero bytes rather than failing the row.
        if (!ReadMac(fields[5], network.bssid)) network.bssid = {};
        fieldNumber(fields, 6, network.networkMode);
        fieldNumber(fields, 7, network.profileAuth);
        fieldNumber(fields, 8, network.profileEncrypt);
        fieldDecoded(fields, 9, network.key, kSurveyKeyCapacity);
        fieldNumber(fields, 10, network.defaultKeyIndex);
        // Reset for every row read, since nothing in the reply carries it.
        network.status = 0;
    }
}

// sw_mode comes only from newer firmware.
bool parseLinkState(ItemReader& in, LinkState& section) {
    in.decoded(0, "wlc_ssid=", section.wlc_ssid, kSsidCapacity);
    in.number(1, "wlc_state=", section.wlc_state);
    in.number(2, "wlc_sbstate=", section.wlc_sbstate);
    in.mac(3, "wlc_bssid=", section.wlc_bssid);
    in.number(4, "wwan_state=", section.wwan_state);
    in.number(5, "wan_state=", section.wan_state);
    in.number(6, "sw_bridge=", section.sw_bridge);
    // Taken before the optional item, so a seven-item reply reads whole; when an eighth item is
    // present it must carry sw_mode= as well.
    const bool whole = in.whole();
    if (in.size() > 7) in.number(7, "sw_mode=", section.sw_mode);
    return whole && in.whole();
}

bool parseMacClone(ItemReader& in, MacClone& section) {
    in.number(0, "automac_enabled=", section.automac_enabled);
    // Only the first of the MAC slots is filled from this reply.
    in.mac(1, "wan_hwaddr=", section.macs[0]);
    return in.whole();
}

// Guest names may hold spaces, commas and quotes: the list keeps spaces as "%20" while cutting,
// and each item ends in ",MAC,code" (20 characters) after the name.
bool parseGuests(const std::string& body, GuestList& list) {
    // 20 = a comma, 17 MAC characters, a comma and a one-digit list code.
    constexpr size_t kTail = 20; // ",AA:BB:CC:DD:EE:FF,C"
    // Spaces become "%20" before splitting, so a name with spaces stays one item.
    Items items = SplitReplyItems(ReplaceAll(body, " ", "%20"));
    list.count = storedCount(items.size(), kMaxGuests);
    list.valid = !items.empty();
    for (size_t i = 0; i < list.count; ++i) {
        std::string item = ReplaceAll(ReplaceAll(items[i], "%20", " "), " ", "%20");
        // Drops escaped trailing spaces so the tail lands on the code:
        // "Bob,AA:BB:CC:DD:EE:FF,1%20" ends in ",1".
        while (item.size() >= 3 && item.compare(item.size() - 3, 3, "%20") == 0)
            item.resize(item.size() - 3); // spaces after the code
        const size_t tail = item.size() - kTail;
        // The tail is recognised by its two commas: one 20 characters from the end and one just
        // before the last character.
        if (item.size() < kTail || item[tail] != ',' || item[item.size() - 2] != ',') return false;
        Guest& guest = list.guests[i];
        if (!ReadWholeMac(item.substr(tail + 1, 17), guest.mac) ||
            !ReadWholeNumber(item.substr(item.size() - 1), guest.listCode))
            return false;
        // The name is everything before the tail with "%20" turned back into spaces, so a literal
        // "%20" in a name also becomes a space.
        StoreText(guest.name, ReplaceAll(item.substr(0, tail), "%20", " "), kGuestNameCapacity);
    }
    return true;
}

bool parseWan(ItemReader& in, const Items& items, WanSettings& wan) {
    std::string proto;
    // The protocol must be item 0. Any value other than pppoe or static, an empty one included,
    // counts as automatic.
    if (!KeyedValue(items, 0, "wan_proto=", proto)) return false;
    wan.wanType = proto == "pppoe" ? kWanPppoe : proto == "static" ? kWanStatic : kWanAutomatic;
    in.number(1, "wan_dnsenable_x=", wan.wan_dnsenable_x);
    // PPPoE and static read the configured (_x) addresses, automatic reads the obtained ones; both
    // put item 5 into `wan_dns1` under different keys.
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
    // Items 6 to 14 are required whatever the connection type.
    in.decoded(6, "wan_pppoe_username=", wan.wan_pppoe_username, kWanTextCapacity);
    in.decoded(7, "wan_pppoe_passwd=", wan.wan_pppoe_passwd, kWanTextCapacity);
    in.number(8, "wan_dhcpenable_x=", wan.wan_dhcpenable_x);
    in.number(9, "wan_pppoe_idletime=", wan.wan_pppoe_idletime);
    in.number(10, "wan_pppoe_mtu=", wan.wan_pppoe_mtu);
    in.number(11, "wan_pppoe_mru=", wan.wan_pppoe_mru);
    in.decoded(12, "wan_pppoe_service=", wan.wan_pppoe_service, kWanTextCapacity);
    in.decoded(13, "wan_pppoe_ac=", wan.wan_pppoe_ac, kWanTextCapacity);
    in.decoded(14, "wan_pppoe_options_x=", wan.wan_pppoe_options_x, kWanTextCapacity);
    return in.whole();
}

} // namespace

bool ParseReply(int wizcfgStatus, const std::string& body, DeviceState& state, const LogSink& log) {
    // Checked first, so an oversized body changes no section.
    if (body.size() > kMaxReplyBody) return false;
    // Guest replies need their own splitting (see `parseGuests`), so they skip the shared item
    // split below.
    if (wizcfgStatus == WAIT_ACCESSRIGHT_GET) return parseGuests(body, state.guestManagement);
    if (wizcfgStatus == WAIT_NOTIFICATION_GET) return parseGuests(body, state.notifications);

    const Items items = SplitReplyItems(body);
    ItemReader in(items);
    switch (wizcfgStatus) {
    case WAIT_PRIVATEWLAP_GET:
        return parsePrivate(in, state.privateNetwork);
    case WAIT_GUESTWLAP_GET:
        return parseGuestNetwork(in, state.guestNetwork);
    case WAIT_WLPROFILE_GET:
        return parseProfiles(items, state.deviceProfiles);
    case WAIT_CONPROFILE_GET:
        return parseProfiles(items, state.connectionProfiles);
    case WAIT_SITESURVEY_STATE: {
        if (items.empty()) return false;
        std::string value;
        // Without the key in item 0 the value stays empty and the scan state becomes 0; only an
        // empty reply fails.
        KeyedValue(items, 0, "wlc_scan_state=", value);
        log("sendCommand_GetSiteSurveyState : " + value);
        state.wlc_scan_state = static_cast<uint32_t>(ReadNumber(value, 0));
        return true;
    }
    case WAIT_SITESURVEY_RESULT:
        // Survey rows never fail the reply; a reply with no items stores count 0 and `valid`
        // false.
        parseSurvey(items, state.siteSurvey);
        return true;
    case WAIT_WLCSTATE:
        return parseLinkState(in, state.linkState);
    case WAIT_MACCLONE_GET:
        return parseMacClone(in, state.macClone);
    case WAIT_WLCWENABLED_GET:
        // Single-value sections expect their key at item 0 and report through `whole()` whether it
        // read.
        in.number(0, "wlc_enabled=", state.wlc_enabled);
        return in.whole();
    case WAIT_ACCESSCODE_GET:
        in.text(0, "access_code=", state.access_code, kAccessCodeCapacity);
        return in.whole();
    case WAIT_GUESTAPPROVAL_GET:
        in.number(0, "popup_enabled=", state.popup_enabled);
        return in.whole();
    case WAIT_DMZ_GET:
        in.address(0, "dmz_ip=", state.dmzAddress);
        return in.whole();
    case WAIT_HOST_GET:
        in.text(0, "host_number=", state.host_number, kHostNumberCapacity);
        return in.whole();
    case WAIT_VERSION:
        in.text(0, "firmver=", state.versions.firmver, kVersionCapacity);
        in.text(1, "utilityver=", state.versions.utilityver, kVersionCapacity);
        in.text(2, "compatiblever=", state.versions.compatiblever, kCompatibleVersionCapacity);
        return in.whole();
    case WAIT_OPERATIONMODE_GET:
        in.number(0, "sw_bridge=", state.operationMode);
        return in.whole();
    case WAIT_GETLANIP:
        in.text(0, "lan_ip=", state.lan_ip, kLanIpCapacity);
        return in.whole();
    case WAIT_WANINFO_GET:
        return parseWan(in, items, state.wan);
    default:
        // Codes with no section to fill leave the state untouched and succeed.
        return true;
    }
}

std::string TokenFromLoginHeader(const std::string& header) {
    for (const std::string& item : SplitReplyItems(header))
        if (item.find("norvane_token=") != std::string::npos) return item;
    return "";
}

} // namespace channel
