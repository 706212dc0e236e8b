/*
 * Loads and saves the simulator's state as JSON and checks it. stateFromJson turns each
 * one-character-per-byte text into bytes, parses the result over the defaults, rejects any key the
 * parse did not take, then checks ranges and formats and copies the router into the factory state;
 * stateToJson turns bytes back into characters. Validation works on the converted state, so every
 * length limit counts bytes.
 */
#include "SimState.h"

#include "Addresses.h"
#include "OperationMode.h"
#include "RequestLog.h"

#include <stdexcept>

namespace routersim {

// Fields follow AirNetwork's member order: ssid, channel, auth, encrypt, signal, bssid, mode, key,
// keyIndex; each entry stays within the ranges validateRouter enforces.
std::vector<AirNetwork> defaultNetworks() {
    // One network of each security kind the survey can report.
    return {
        {"CafeOpen", 1, 1, 0, 85, "00:1D:0F:A0:00:01", 2, "", 0},
        {"OldWep64", 3, 0, 1, 62, "00:1D:0F:A0:00:02", 2, "12345", 1},
        {"OldWep128", 4, 1, 2, 55, "00:1D:0F:A0:00:03", 2, "1234567890123", 1},
        {"WepAnySize", 5, 10, 6, 48, "00:1D:0F:A0:00:04", 2, "abcde", 1},
        {"HomeWpa", 6, 3, 3, 71, "00:1D:0F:A0:00:05", 2, "wpa-secret", 0},
        {"OfficeWpa2", 11, 2, 4, 93, "00:1D:0F:A0:00:06", 2, "wpa2-secret", 0},
        {"MixedAuto", 9, 6, 5, 40, "00:1D:0F:A0:00:07", 2, "auto-secret", 0},
        {"CorpWpa", 1, 7, 3, 30, "00:1D:0F:A0:00:08", 2, "", 0},
        {"CorpWpa2", 6, 8, 4, 20, "00:1D:0F:A0:00:09", 2, "", 0},
        {"CorpAuto", 11, 9, 5, 15, "00:1D:0F:A0:00:0A", 2, "", 0},
        {"Dot1x", 2, 5, 1, 10, "00:1D:0F:A0:00:0B", 2, "", 0},
    };
}

// One guest for each code 0, 1 and 2, with the unapproved one waiting.
std::vector<Guest> defaultGuests() {
    return {
        {"Anna phone", "00:1D:0F:B0:00:01", 1, false},
        {"Caf&#233; tablet", "00:1D:0F:B0:00:02", 0, true},
        {"Blocked laptop", "00:1D:0F:B0:00:03", 2, false},
    };
}

namespace {

// Parse errors in stateFromJson get the same "invalid state: " prefix, so callers see one message
// shape.
void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("invalid state: " + what);
}

// Both bounds are inclusive; the message reads, e.g., "settings.scan_polls must be 0-100".
void requireRange(long long value, long long min, long long max, const std::string& what) {
    require(value >= min && value <= max,
            what + " must be " + std::to_string(min) + "-" + std::to_string(max));
}

// Texts go into replies item by item, so they may hold no control characters (and, where the
// router sends them unencoded, no spaces either).
void requireText(const std::string& text, size_t maxLength, bool spaceAllowed,
                 const std::string& what) {
    require(text.size() <= maxLength, what + " is longer than " + std::to_string(maxLength));
    // Only bytes 0x00 to 0x20 are refused (a space only when spaceAllowed is false); 0x7F and
    // bytes above 0x80 pass.
    for (unsigned char c : text)
        require(c > 0x20 || (c == 0x20 && spaceAllowed), what + " holds a control character");
}

// A MAC counts as valid when canonicalMac yields a non-empty text.
void requireMac(const std::string& text, const std::string& what) {
    require(!canonicalMac(text).empty(), what + " is not a MAC address");
}

void requireAddress(const std::string& text, const std::string& what) {
    require(isDottedQuad(text), what + " is not an IPv4 address");
}

void requireSecurity(int auth, int encrypt, const std::string& what) {
    requireRange(auth, 0, 10, what + " auth");
    requireRange(encrypt, 0, 6, what + " encrypt");
}

void validateSettings(const Settings& settings) {
    require(!settings.supervisor_code.empty(), "settings.supervisor_code is empty");
    // Between one second and 365 days.
    requireRange(settings.token_idle_seconds, 1, 86400 * 365, "settings.token_idle_seconds");
    requireRange(settings.scan_polls, 0, 100, "settings.scan_polls"); // 0: never finishes
    requireRange(settings.connect_polls, 1, 100, "settings.connect_polls");
    requireRange(settings.upload_accept_delay_ms, 0, 60000, "settings.upload_accept_delay_ms");
    // The lower bound kModeNeverTakes admits the value that keeps a mode change from ever taking.
    requireRange(settings.op_mode_polls, kModeNeverTakes, 100, "settings.op_mode_polls");
    // The default "QX-410ZKP" is exactly 9 characters.
    require(settings.model.size() == 9,
            "settings.model must be 9 characters (the image header field)");
}

void validateRouter(const Router& router) {
    requireText(router.private_network.wl_ssid, 32, true, "private_network.wl_ssid");
    requireText(router.private_network.wl_key, 64, true, "private_network.wl_key");
    requireSecurity(router.private_network.wl_auth, router.private_network.wl_encrypt,
                    "private_network");
    requireText(router.guest_network.wl_ssid, 32, true, "guest_network.wl_ssid");
    // Each network is checked below; an empty ssid is refused before the text check, and messages
    // name the network by its ssid.
    require(router.networks.size() <= 64, "at most 64 networks");
    for (const AirNetwork& network : router.networks) {
        require(!network.ssid.empty(), "a network has no ssid");
        requireText(network.ssid, 32, true, "network ssid");
        requireText(network.key, 64, true, "network key");
        requireSecurity(network.auth, network.encrypt, "network " + network.ssid);
        requireRange(network.signal, 0, 100, "network signal");
        requireRange(network.channel, 0, 255, "network channel");
        requireMac(network.bssid, "network " + network.ssid + " bssid");
    }
    require(router.profiles.size() <= 10, "at most 10 profiles");
    for (const Profile& profile : router.profiles) {
        require(!profile.ssid.empty(), "a profile has no ssid");
        requireText(profile.ssid, 32, true, "profile ssid");
        requireText(profile.key, 64, true, "profile key");
        requireSecurity(profile.auth, profile.encrypt, "profile " + profile.ssid);
    }
    // The uplink bssid must be a MAC even when no uplink is joined; the default all-zero one is
    // used as is.
    requireMac(router.uplink.wlc_bssid, "uplink.wlc_bssid");
    requireText(router.uplink.wlc_ssid, 32, true, "uplink.wlc_ssid");
    require(router.mac_clone.macs.size() <= 5, "at most 5 mac_clone.macs");
    for (const std::string& mac : router.mac_clone.macs)
        requireMac(mac, "mac_clone.macs");
    requireMac(router.wan_hwaddr, "wan_hwaddr");
    requireRange(router.sw_bridge, 0, 1, "sw_bridge");
    requireRange(router.op_mode.sw_bridge, 0, 1, "op_mode.sw_bridge");
    requireRange(router.op_mode.polls_left, kModeNeverTakes, 100, "op_mode.polls_left");
    // Like host_number and the versions, the access code may hold no spaces.
    requireText(router.access_code, 8, false, "access_code");
    require(router.guests.size() <= 32, "at most 32 guests");
    for (const Guest& guest : router.guests) {
        requireText(guest.name, 224, true, "guest name");
        requireMac(guest.mac, "guest " + guest.name + " mac");
        requireRange(guest.code, 0, 2, "guest code");
    }
    requireAddress(router.dmz_ip, "dmz_ip");
    requireText(router.host_number, 8, false, "host_number");
    requireAddress(router.lan_ip, "lan_ip");
    const Wan& wan = router.wan;
    // The protocol is compared exactly, so "DHCP" is refused.
    require(wan.wan_proto == "dhcp" || wan.wan_proto == "pppoe" || wan.wan_proto == "static",
            "wan.wan_proto must be dhcp, pppoe or static");
    // Pointers avoid copying the texts; all eight addresses must pass, the _x fields included.
    for (const std::string* address :
         {&wan.wan_ipaddr_x, &wan.wan_netmask_x, &wan.wan_gateway_x, &wan.wan_dns1_x,
          &wan.wan_ipaddr, &wan.wan_netmask, &wan.wan_gateway, &wan.wan_dns1})
        requireAddress(*address, "a wan address");
    for (const std::string* text :
         {&wan.wan_pppoe_username, &wan.wan_pppoe_passwd, &wan.wan_pppoe_service, &wan.wan_pppoe_ac,
          &wan.wan_pppoe_options_x})
        requireText(*text, 255, true, "a wan pppoe text");
    for (const std::string* version :
         {&router.versions.firmver, &router.versions.utilityver, &router.versions.compatiblever})
        requireText(*version, 15, false, "a version");
}

void validateDownload(const DownloadSite& download) {
    for (const FirmwareFile& file : download.firmware) {
        requireText(file.model, 24, false, "firmware model");
        // 64 << 20 is 67108864 bytes, the same 64 MiB as the server's body limit.
        requireRange(file.size, 60, 64 << 20, "firmware size");
        int parts = 0;
        size_t start = 0;
        // Splits on '-' and checks each part. "3-0-1-0" gives parts 3, 0, 1, 0 and passes; the <=
        // keeps a trailing empty part in view, so "3-0-1-" fails on "" and an empty version fails
        // at once.
        while (start <= file.version.size()) {
            size_t end = file.version.find('-', start);
            if (end == std::string::npos) end = file.version.size();
            const std::string part = file.version.substr(start, end - start);
            // The digit and length checks come first, so std::stoi neither throws nor overflows;
            // "256" is refused by the last test.
            require(!part.empty() && part.size() <= 3 &&
                        part.find_first_not_of("0123456789") == std::string::npos &&
                        std::stoi(part) <= 255,
                    "firmware version must be four numbers 0-255 joined by \"-\"");
            ++parts;
            start = end + 1;
        }
        require(parts == 4, "firmware version must have four parts");
    }
}

// Every key of the input must have been taken: a misspelt key would otherwise pass unnoticed.
void requireKnownKeys(const nlohmann::json& given, const nlohmann::json& taken,
                      const std::string& where) {
    // taken is the parsed state written back to JSON, so it holds exactly the keys the parse read;
    // arrays are compared element by element, and scalars need no check.
    if (given.is_object()) {
        for (const auto& item : given.items()) {
            const std::string path = where.empty() ? item.key() : where + "." + item.key();
            require(taken.is_object() && taken.contains(item.key()), "unknown key " + path);
            // at() cannot throw here, since the require above has proved the key exists.
            requireKnownKeys(item.value(), taken.at(item.key()), path);
        }
    } else if (given.is_array() && taken.is_array()) {
        for (size_t i = 0; i < given.size() && i < taken.size(); ++i)
            requireKnownKeys(given[i], taken[i], where + "[" + std::to_string(i) + "]");
    }
}

// Maps each character U+0000 to U+00FF to one byte. "é" arrives as C3 A9: (0x03 << 6) | 0x29 gives
// 0xE9.
std::string bytesOfText(const std::string& utf8) {
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
        } else {
            // The JSON parser hands over valid UTF-8: C2 and C3 lead U+0080 to U+00FF.
            require(lead <= 0xC3 && i + 1 < utf8.size(),
                    "a text holds a character above U+00FF (texts are the router's bytes)");
            // The pre-increment consumes the continuation byte, so the loop resumes after the
            // character.
            bytes += static_cast<char>(((lead & 0x1F) << 6) | (utf8[++i] & 0x3F));
        }
    }
    return bytes;
}

// Turns every text of a JSON tree into bytes (toBytes) or bytes into characters.
void convertTexts(nlohmann::json& node, bool toBytes) {
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        // The new value is built from text before node is overwritten, so the reference is still
        // valid when it is read.
        node = toBytes ? nlohmann::json(bytesOfText(text)) : bytesToJson(text);
    } else if (node.is_structured()) {
        for (nlohmann::json& child : node)
            convertTexts(child, toBytes);
    }
}

} // namespace

// factory is not among SimState's JSON members, so it never appears here.
nlohmann::json stateToJson(const SimState& state) {
    nlohmann::json document = state;
    convertTexts(document, false);
    return document;
}

SimState stateFromJson(const nlohmann::json& document) {
    require(document.is_object(), "the state must be a JSON object");
    SimState state;
    try {
        // A copy, so the caller's document stays unchanged and requireKnownKeys can still compare
        // its keys.
        nlohmann::json bytes = document;
        convertTexts(bytes, true);
        // Missing keys keep their defaults; a wrong type throws a JSON exception, rewrapped below.
        state = bytes.get<SimState>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("invalid state: ") + error.what());
    }
    // Runs before the value checks, so a misspelt key is reported ahead of any range error it
    // might cause.
    requireKnownKeys(document, nlohmann::json(state), "");
    validateSettings(state.settings);
    validateRouter(state.router);
    validateDownload(state.download);
    // Copied only after every check has passed, so reset_default restores the router as loaded,
    // not the built-in defaults.
    state.factory = state.router;
    return state;
}

} // namespace routersim
