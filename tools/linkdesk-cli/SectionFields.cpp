/*
 * Maps each section of the device state to a table of named fields that point into a DeviceState,
 * and uses that one table both to print a section as JSON and to apply KEY=VALUE settings to it.
 * scalarFields builds the table on whatever state it is handed, so writeField and setField read or
 * write that state through each field's typed pointer. Profile and guest lists sit outside the
 * table: SectionJson prints them, and the survey, with their own writers, and ApplySetting sends
 * their keys to applyProfile or applyGuest. keysSent and CheckWrite then compare the keys a user
 * gave with the keys the router's write would carry for the resulting values.
 */
#include "SectionFields.h"

#include "JsonWriter.h"
#include "RouterText.h"
#include "channel/Address.h"
#include "channel/ReplyItems.h"

#include <algorithm>
#include <cctype>
#include <vector>

using namespace channel;

namespace {

// Selects how writeField prints and setField parses the value behind target: Byte and WanProto
// point at a uint8_t, Word and Address at a uint32_t, Text at a std::string, Mac at a MacAddress.
enum class Kind { Byte, Word, Text, Mac, Address, WanProto };

// target points into the DeviceState the table was built on, so a Field is usable only while that
// state lives; capacity is the most bytes a Text may take once converted to the router's code
// page, and stays zero for the other kinds.
struct Field {
    std::string name;
    Kind kind;
    void* target;
    size_t capacity = 0;
    bool writable = true; // false for what the router reports but the write does not send
};

// A shown field is printed by SectionJson but skipped by ApplySetting and left out of
// WritableKeys.
Field shown(Field field) {
    field.writable = false;
    return field;
}

// Each helper ties the Kind to the C++ type of the reference it takes, which is what keeps the
// static_casts in writeField and setField matched to the real object.
Field byte(const char* name, uint8_t& v) {
    return {name, Kind::Byte, &v};
}
Field word(const char* name, uint32_t& v) {
    return {name, Kind::Word, &v};
}
Field text(const char* name, std::string& v, size_t capacity) {
    return {name, Kind::Text, &v, capacity};
}
// Takes a std::string because the MacClone names ("mac1", "mac2", ...) are built at run time.
Field mac(const std::string& name, MacAddress& v) {
    return {name, Kind::Mac, &v};
}
Field address(const char* name, uint32_t& v) {
    return {name, Kind::Address, &v};
}

// Shared by ConnectTarget and ProfileEdit: the same five keys, bound to different NetworkKey
// records.
std::vector<Field> networkKeyFields(NetworkKey& n) {
    return {text("wl_ssid", n.ssid, kSsidCapacity), byte("wl_auth", n.auth),
            byte("wl_encrypt", n.encrypt), text("wl_key", n.key, kKeyCapacity),
            byte("wl_keyIndex", n.keyIndex)};
}

// The fields of a section that are single values.
std::vector<Field> scalarFields(Section section, DeviceState& s) {
    // Each list's order is the order of keys in the JSON object and in WritableKeys; for a given
    // key, ApplySetting sets the first writable field with that name.
    switch (section) {
    // The key index and both stored keys are only shown; the one writable key, wl_key, is handled
    // by ApplySetting outside this table and fills both.
    case Section::Private: {
        PrivateNetwork& p = s.privateNetwork;
        return {text("wl_ssid", p.wl_ssid, kSsidCapacity),
                byte("wl_hidden", p.wl_hidden),
                byte("wl_auth", p.wl_auth),
                byte("wl_encrypt", p.wl_encrypt),
                shown(byte("wl_keyIndex", p.wl_keyIndex)),
                shown(text("wep_key", p.wepKey, kWepKeyCapacity)),
                shown(text("wpa_key", p.wpaKey, kKeyCapacity))};
    }
    case Section::Guest:
        return {text("wl_ssid", s.guestNetwork.wl_ssid, kSsidCapacity),
                byte("wl_hidden", s.guestNetwork.wl_hidden),
                byte("wl_enabled", s.guestNetwork.wl_enabled)};
    case Section::ScanState:
        return {word("wlc_scan_state", s.wlc_scan_state)};
    case Section::ConnectTarget:
        return networkKeyFields(s.connectTarget);
    case Section::ProfileEdit:
        return networkKeyFields(s.profileEdit);
    case Section::LinkState: {
        LinkState& l = s.linkState;
        return {text("wlc_ssid", l.wlc_ssid, kSsidCapacity),
                byte("wlc_state", l.wlc_state),
                byte("wlc_sbstate", l.wlc_sbstate),
                mac("wlc_bssid", l.wlc_bssid),
                byte("wwan_state", l.wwan_state),
                byte("wan_state", l.wan_state),
                word("sw_bridge", l.sw_bridge),
                word("sw_mode", l.sw_mode)};
    }
    case Section::SsidToLeave:
        return {text("connected_ssid", s.ssidToLeave, kSsidCapacity)};
    // Slot i of macs gets the name mac(i+1), so the kMacSlots addresses read mac1, mac2, ..., the
    // same names keysSent produces.
    case Section::MacClone: {
        std::vector<Field> fields{byte("automac_enabled", s.macClone.automac_enabled)};
        for (size_t i = 0; i < kMacSlots; ++i)
            fields.push_back(mac("mac" + std::to_string(i + 1), s.macClone.macs[i]));
        return fields;
    }
    case Section::WlcEnabled:
        return {byte("wlc_enabled", s.wlc_enabled)};
    case Section::AccessCode:
        return {text("access_code", s.access_code, kAccessCodeCapacity)};
    case Section::GuestApproval:
        return {byte("popup_enabled", s.popup_enabled)};
    case Section::Dmz:
        return {address("dmz_ip", s.dmzAddress)};
    case Section::Host:
        return {text("host_number", s.host_number, kHostNumberCapacity)};
    case Section::Versions:
        return {text("firmver", s.versions.firmver, kVersionCapacity),
                text("utilityver", s.versions.utilityver, kVersionCapacity),
                text("compatiblever", s.versions.compatiblever, kCompatibleVersionCapacity)};
    // Uses the key name sw_bridge, as LinkState does, but binds it to s.operationMode; sections
    // are never mixed, so the names do not collide.
    case Section::OperationMode:
        return {word("sw_bridge", s.operationMode)};
    case Section::LanIp:
        return {text("lan_ip", s.lan_ip, kLanIpCapacity)};
    // wan_proto is built directly because no helper makes a WanProto field; the three addresses
    // without _x are only shown, and the key wan_dns1_x writes w.wan_dns1.
    case Section::Wan: {
        WanSettings& w = s.wan;
        return {{"wan_proto", Kind::WanProto, &w.wanType},
                shown(address("wan_ipaddr", w.wan_ipaddr)),
                shown(address("wan_netmask", w.wan_netmask)),
                shown(address("wan_gateway", w.wan_gateway)),
                address("wan_ipaddr_x", w.wan_ipaddr_x),
                address("wan_netmask_x", w.wan_netmask_x),
                address("wan_gateway_x", w.wan_gateway_x),
                byte("wan_dnsenable_x", w.wan_dnsenable_x),
                address("wan_dns1_x", w.wan_dns1),
                byte("wan_dhcpenable_x", w.wan_dhcpenable_x),
                text("wan_pppoe_username", w.wan_pppoe_username, kWanTextCapacity),
                text("wan_pppoe_passwd", w.wan_pppoe_passwd, kWanTextCapacity),
                word("wan_pppoe_idletime", w.wan_pppoe_idletime),
                word("wan_pppoe_mtu", w.wan_pppoe_mtu),
                word("wan_pppoe_mru", w.wan_pppoe_mru),
                text("wan_pppoe_service", w.wan_pppoe_service, kWanTextCapacity),
                text("wan_pppoe_ac", w.wan_pppoe_ac, kWanTextCapacity),
                text("wan_pppoe_options_x", w.wan_pppoe_options_x, kWanTextCapacity)};
    }
    // Sections without single values, the list sections and None among them, give an empty table:
    // SectionJson then prints only their lists, and ApplySetting's table loop finds no key.
    default:
        return {};
    }
}

// Every type other than kWanPppoe and kWanStatic prints as "dhcp", which setField reads back as
// kWanAutomatic.
const char* wanProtoName(uint8_t type) {
    return type == kWanPppoe ? "pppoe" : type == kWanStatic ? "static" : "dhcp";
}

void writeField(JsonWriter& json, const Field& f) {
    switch (f.kind) {
    case Kind::Byte:
        json.number(f.name, *static_cast<uint8_t*>(f.target));
        break;
    case Kind::Word:
        json.number(f.name, *static_cast<uint32_t*>(f.target));
        break;
    case Kind::Text:
        json.text(f.name, *static_cast<std::string*>(f.target));
        break;
    case Kind::Mac:
        json.text(f.name, MacToText(*static_cast<MacAddress*>(f.target)));
        break;
    case Kind::Address:
        json.text(f.name, AddressToText(*static_cast<uint32_t*>(f.target)));
        break;
    case Kind::WanProto:
        json.text(f.name, wanProtoName(*static_cast<uint8_t*>(f.target)));
        break;
    }
}

// Separates with ", ": {"a", "b"} gives "a, b"; an empty list gives "".
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const std::string& key : keys)
        joined += (joined.empty() ? "" : ", ") + key;
    return joined;
}

// Only 1 to 10 decimal digits get as far as ReadNumber, so signs, spaces, hex and empty text are
// refused first; a negative result from ReadNumber counts as unreadable.
bool readNumber(const std::string& value, uint32_t& number) {
    if (value.empty() || value.size() > 10) return false;
    for (char c : value)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int64_t parsed = ReadNumber(value, -1);
    if (parsed < 0) return false;
    number = static_cast<uint32_t>(parsed);
    return true;
}

// A UTF-8 value in the router's code page, when it has every character and fits.
bool readText(const std::string& value, size_t capacity, std::string& target) {
    std::string text;
    // The capacity is checked after conversion, in the router's code page; on any failure target
    // keeps its previous text.
    if (!RouterTextFromUtf8(value, text) || text.size() > capacity) return false;
    target = text;
    return true;
}

// Parses into a temporary and copies only on success. The round trip through MacToText against
// UpperCase accepts lower-case hex digits but refuses any spelling MacToText would not write back.
bool readMac(const std::string& value, MacAddress& target) {
    MacAddress parsed{};
    if (value.size() != 17 || !ReadMac(value, parsed) || MacToText(parsed) != UpperCase(value))
        return false;
    target = parsed;
    return true;
}

// Returns false and leaves the target unchanged whenever the text does not read; for a Byte, "300"
// passes readNumber but fails the 255 limit.
bool setField(const Field& f, const std::string& value) {
    uint32_t number = 0;
    switch (f.kind) {
    case Kind::Byte:
        if (!readNumber(value, number) || number > 255) return false;
        *static_cast<uint8_t*>(f.target) = static_cast<uint8_t>(number);
        return true;
    case Kind::Word:
        if (!readNumber(value, number)) return false;
        *static_cast<uint32_t*>(f.target) = number;
        return true;
    case Kind::Text:
        return readText(value, f.capacity, *static_cast<std::string*>(f.target));
    case Kind::Mac:
        return readMac(value, *static_cast<MacAddress*>(f.target));
    // Only the exact text AddressToText writes for the parsed value is accepted, so any other
    // spelling of an address is refused rather than normalised.
    case Kind::Address: {
        const uint32_t parsed = AddressFromText(value);
        if (AddressToText(parsed) != value) return false;
        *static_cast<uint32_t*>(f.target) = parsed;
        return true;
    }
    case Kind::WanProto:
        // The three names are the ones wanProtoName prints, so a printed section can be fed back
        // unchanged.
        if (value != "pppoe" && value != "static" && value != "dhcp") return false;
        *static_cast<uint8_t*>(f.target) = value == "pppoe"    ? kWanPppoe
                                           : value == "static" ? kWanStatic
                                                               : kWanAutomatic;
        return true;
    }
    return false;
}

// Prints count and valid, then one object for each of the first count entries.
void writeProfiles(JsonWriter& json, const ProfileList& list) {
    json.number("count", list.count);
    json.boolean("valid", list.valid);
    json.beginArray("profiles");
    for (size_t i = 0; i < list.count; ++i) {
        const Profile& p = list.profiles[i];
        json.beginObject();
        json.text("ssid", p.ssid);
        json.number("auth", p.auth);
        json.number("encrypt", p.encrypt);
        json.text("key", p.key);
        json.number("defaultKeyIndex", p.defaultKeyIndex);
        json.number("manual", p.manual);
        json.endObject();
    }
    json.endArray();
}

void writeGuests(JsonWriter& json, const GuestList& list) {
    json.number("count", list.count);
    json.boolean("valid", list.valid);
    json.beginArray("guests");
    for (size_t i = 0; i < list.count; ++i) {
        const Guest& g = list.guests[i];
        json.beginObject();
        json.text("name", g.name);
        json.text("mac", MacToText(g.mac));
        json.number("listCode", g.listCode);
        json.endObject();
    }
    json.endArray();
}

void writeSurvey(JsonWriter& json, const SiteSurveyTable& table) {
    json.number("count", table.count);
    json.boolean("valid", table.valid);
    json.beginArray("networks");
    for (size_t i = 0; i < table.count; ++i) {
        const Network& n = table.networks[i];
        json.beginObject();
        json.text("ssid", n.ssid);
        json.number("channel", n.channel);
        json.number("auth", n.auth);
        json.number("encrypt", n.encrypt);
        json.number("signal", n.signal);
        json.text("bssid", MacToText(n.bssid));
        json.number("networkMode", n.networkMode);
        json.number("status", n.status);
        json.number("profileAuth", n.profileAuth);
        json.number("profileEncrypt", n.profileEncrypt);
        json.text("key", n.key);
        json.number("defaultKeyIndex", n.defaultKeyIndex);
        json.endObject();
    }
    json.endArray();
}

// "con3_ssid" with prefix "con" gives index 3 and field "ssid"; "usercontrol3" gives 3 and "".
bool splitIndexedKey(const std::string& key, const std::string& prefix, size_t& index,
                     std::string& field) {
    // Prefix "con" with "con12_key" gives 12 and "_key"; "con_profile_count" has no digits after
    // the prefix and is refused here.
    if (key.compare(0, prefix.size(), prefix) != 0) return false;
    size_t end = prefix.size();
    while (end < key.size() && std::isdigit(static_cast<unsigned char>(key[end])))
        ++end;
    // At most three digits, which also keeps std::stoul far from overflow.
    if (end == prefix.size() || end - prefix.size() > 3) return false;
    index = std::stoul(key.substr(prefix.size(), end - prefix.size()));
    field = key.substr(end);
    return true;
}

// Each comma-separated part must be a number from 0 to 255, and there must be exactly expected of
// them: "1,2,0,1" with 4 gives {1,2,0,1}; "1,,2" or a trailing comma fail because the empty part
// fails readNumber.
bool readNumbers(const std::string& value, std::vector<uint32_t>& numbers, size_t expected) {
    numbers.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        uint32_t number = 0;
        // On the last part comma is npos, which substr takes as "to the end".
        if (!readNumber(value.substr(start, comma == std::string::npos ? comma : comma - start),
                        number) ||
            number > 255)
            return false;
        numbers.push_back(number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers.size() == expected;
}

// prefix is "wl" or "con". The count key sets only the count and leaves the entries beyond it in
// place; an indexed key edits entry index-1 and raises the count to index when it is larger, so
// with count 2, con5_ssid makes it 5.
bool applyProfile(ProfileList& list, const char* prefix, const std::string& key,
                  const std::string& value, std::string& error) {
    if (key == std::string(prefix) + "_profile_count") {
        uint32_t count = 0;
        if (!readNumber(value, count) || count > kMaxProfiles) {
            error = "a count from 0 to 10";
            return false;
        }
        list.count = static_cast<uint8_t>(count);
        return true;
    }
    size_t index = 0;
    std::string field;
    if (!splitIndexedKey(key, prefix, index, field) || index < 1 || index > kMaxProfiles) {
        error = "not a key of this command";
        return false;
    }
    Profile& p = list.profiles[index - 1];
    if (index > list.count) list.count = static_cast<uint8_t>(index);
    std::vector<uint32_t> numbers;
    // The empty branches are successes: readText has already stored the value. An unknown field or
    // a value that does not read falls to the error.
    if (field == "_ssid" && readText(value, kSsidCapacity, p.ssid)) {
    } else if (field == "_key" && readText(value, kKeyCapacity, p.key)) {
    } else if (field == "_profile" && readNumbers(value, numbers, 4)) {
        // The four numbers go, in order, to auth, encrypt, defaultKeyIndex and manual.
        p.auth = static_cast<uint8_t>(numbers[0]);
        p.encrypt = static_cast<uint8_t>(numbers[1]);
        p.defaultKeyIndex = static_cast<uint8_t>(numbers[2]);
        p.manual = static_cast<uint8_t>(numbers[3]);
    } else {
        error = "a value that does not fit (profiles take _ssid, _key and "
                "_profile=AUTH,ENC,IDX,MANUAL)";
        return false;
    }
    return true;
}

// The item key has no suffix and its value is MAC,CODE split at the first comma:
// "usercontrol2=MAC,7" sets entry 1's address and code 7. The count is raised only after both
// parts read.
bool applyGuest(GuestList& list, const char* item, const std::string& key, const std::string& value,
                std::string& error) {
    if (key == std::string(item) + "_count") {
        uint32_t count = 0;
        if (!readNumber(value, count) || count > kMaxGuests) {
            error = "a count from 0 to 32";
            return false;
        }
        list.count = static_cast<uint8_t>(count);
        return true;
    }
    size_t index = 0;
    std::string field;
    // A non-empty field, as in "usercontrol3_x", is refused because guest items take no suffix.
    if (!splitIndexedKey(key, item, index, field) || !field.empty() || index < 1 ||
        index > kMaxGuests) {
        error = "not a key of this command";
        return false;
    }
    const size_t comma = value.find(',');
    Guest& g = list.guests[index - 1];
    uint32_t code = 0;
    if (comma == std::string::npos || !readMac(value.substr(0, comma), g.mac) ||
        !readNumber(value.substr(comma + 1), code) || code > 255) {
        error = "a value that is not MAC,CODE";
        return false;
    }
    g.listCode = static_cast<uint8_t>(code);
    if (index > list.count) list.count = static_cast<uint8_t>(index);
    return true;
}

} // namespace

// Works on a copy because scalarFields takes a mutable state; the list writers read state itself.
// Scalar fields come first, then any list, so a section with neither prints "{}".
std::string SectionJson(Section section, const DeviceState& state) {
    DeviceState copy = state;
    JsonWriter json;
    json.beginObject();
    for (const Field& f : scalarFields(section, copy))
        writeField(json, f);
    switch (section) {
    case Section::DeviceProfiles:
        writeProfiles(json, state.deviceProfiles);
        break;
    case Section::ConnectionProfiles:
        writeProfiles(json, state.connectionProfiles);
        break;
    case Section::Survey:
        writeSurvey(json, state.siteSurvey);
        break;
    case Section::GuestManagement:
        writeGuests(json, state.guestManagement);
        break;
    case Section::Notifications:
        writeGuests(json, state.notifications);
        break;
    default:
        break;
    }
    json.endObject();
    return json.str();
}

bool ApplySetting(Section section, DeviceState& state, const std::string& key,
                  const std::string& value, std::string& error) {
    // The order of checks matters: list sections first, then the Private wl_key, then the field
    // table.
    switch (section) {
    case Section::DeviceProfiles:
        return applyProfile(state.deviceProfiles, "wl", key, value, error);
    case Section::ConnectionProfiles:
        return applyProfile(state.connectionProfiles, "con", key, value, error);
    case Section::GuestManagement:
        return applyGuest(state.guestManagement, "usercontrol", key, value, error);
    case Section::Notifications:
        return applyGuest(state.notifications, "notification", key, value, error);
    default:
        break;
    }
    // wl_key fills whichever key the private network's encryption sends.
    if (section == Section::Private && key == "wl_key") {
        // Both stored keys get the same text; with one capacity for both, they succeed or fail
        // together, so whichever key the write sends holds the value.
        PrivateNetwork& p = state.privateNetwork;
        if (readText(value, kKeyCapacity, p.wpaKey) && readText(value, kKeyCapacity, p.wepKey))
            return true;
        error = "a value that does not fit";
        return false;
    }
    for (const Field& f : scalarFields(section, state)) {
        // Shown fields are skipped, so their names reach "not a key of this command" rather than a
        // value error.
        if (f.name != key || !f.writable) continue;
        if (setField(f, value)) return true;
        error = "a value that does not fit";
        return false;
    }
    error = "not a key of this command";
    return false;
}

namespace {

bool isWpaOrWep(uint8_t encrypt) {
    // True for encryption codes 3 to 5 or any code isWepEncryption accepts.
    return isWepEncryption(encrypt) || (encrypt >= 3 && encrypt <= 5);
}

// The keys the write sends for these values; empty when it sends every writable key.
std::vector<std::string> keysSent(Section section, const DeviceState& values) {
    // Private without WPA or WEP drops the key fields. WAN over PPPoE matches nothing below and
    // returns empty, meaning every writable key is sent.
    if (section == Section::Private && !isWpaOrWep(values.privateNetwork.wl_encrypt))
        return {"wl_ssid", "wl_hidden", "wl_auth", "wl_encrypt"};
    if (section == Section::Wan && values.wan.wanType == kWanStatic)
        return {"wan_proto", "wan_ipaddr_x", "wan_netmask_x", "wan_gateway_x", "wan_dns1_x"};
    if (section == Section::Wan && values.wan.wanType == kWanAutomatic) {
        // Automatic WAN with wan_dnsenable_x 1 sends no DNS address; any other value adds
        // wan_dns1_x.
        if (values.wan.wan_dnsenable_x == 1) return {"wan_proto", "wan_dnsenable_x"};
        return {"wan_proto", "wan_dnsenable_x", "wan_dns1_x"};
    }
    if (section == Section::MacClone) {
        // Automatic cloning sends the first n slots, n being how many are set; manual, slot 1.
        const MacClone& clone = values.macClone;
        size_t sent = 1;
        // Automatic cloning with mac1 and mac3 set counts 2, so the keys are automac_enabled, mac1
        // and mac2; CheckWrite then refuses mac3 as not sent, or mac2 as empty.
        if (clone.automac_enabled == 1) {
            sent = 0;
            for (const MacAddress& mac : clone.macs)
                sent += IsZeroMac(mac) ? 0 : 1;
        }
        std::vector<std::string> keys{"automac_enabled"};
        for (size_t i = 0; i < sent; ++i)
            keys.push_back("mac" + std::to_string(i + 1));
        return keys;
    }
    return {};
}

} // namespace

// With an empty sent list every key passes. Otherwise the first key given that is not in it fails,
// and its message lists the keys that are carried.
bool CheckWrite(Section section, const DeviceState& values, const std::vector<std::string>& keys,
                std::string& error) {
    const std::vector<std::string> sent = keysSent(section, values);
    for (const std::string& key : keys) {
        if (sent.empty() || std::find(sent.begin(), sent.end(), key) != sent.end()) continue;
        error = key + ": not sent with these settings (the router's command carries only " +
                JoinKeys(sent) + ")";
        return false;
    }
    if (section != Section::MacClone) return true;
    // sent[0] is automac_enabled and sent[i] is "mac" + i, whose address is macs[i-1]: manual
    // cloning with mac1 unset fails with "mac1 would be sent without a value".
    for (size_t i = 1; i < sent.size(); ++i) {
        if (IsZeroMac(values.macClone.macs[i - 1])) {
            error = sent[i] + " would be sent without a value: give it";
            return false;
        }
    }
    return true;
}

// List sections give fixed patterns; the others are the writable names from the field table.
std::vector<std::string> WritableKeys(Section section) {
    switch (section) {
    case Section::DeviceProfiles:
        return {"wl_profile_count", "wlN_ssid", "wlN_key", "wlN_profile=AUTH,ENC,IDX,MANUAL"};
    case Section::ConnectionProfiles:
        return {"con_profile_count", "conN_ssid", "conN_key", "conN_profile=AUTH,ENC,IDX,MANUAL"};
    case Section::GuestManagement:
        return {"usercontrol_count", "usercontrolN=MAC,CODE"};
    case Section::Notifications:
        return {"notification_count", "notificationN=MAC,CODE"};
    default:
        break;
    }
    // A default state serves only as something to bind the table to; just the names and writable
    // flags are read.
    DeviceState scratch;
    std::vector<std::string> keys;
    for (const Field& f : scalarFields(section, scratch)) {
        if (!f.writable) continue;
        keys.push_back(f.name);
        // wl_key is listed right after wl_encrypt because ApplySetting handles it outside the
        // table.
        if (section == Section::Private && f.name == "wl_encrypt") keys.push_back("wl_key");
    }
    return keys;
}
