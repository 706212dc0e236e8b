/*
 * Builds reply bodies. encodeReplyValue percent-escapes a space and a fixed set of punctuation.
 * item and joinLines form "key=value" lines, each ending in "\n". The list-line builders join
 * fields with commas, escaping SSIDs and keys but not guest names.
 */
#include "ReplyFormat.h"

#include "Addresses.h"

#include <cstdio>
#include <cstring>

namespace routersim {

std::string encodeReplyValue(const std::string& text) {
    static const char encoded[] = " \"#$%&'+,/:;<=>?@[\\]^`{|}~";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The '\0' test is needed because strchr also finds the string's terminator when c is 0,
        // which would escape every NUL.
        if (c != '\0' && std::strchr(encoded, c)) {
            char escape[4];
            // Two uppercase hex digits, so ',' (0x2C) becomes "%2C"; the 4-byte buffer holds '%',
            // the two digits and the terminator.
            std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::string item(const std::string& key, const std::string& value) {
    return key + "=" + value;
}

std::string item(const std::string& key, long long value) {
    return item(key, std::to_string(value));
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines)
        body += line + "\n";
    return body;
}

std::string profileLine(const Profile& profile) {
    std::string line = encodeReplyValue(profile.ssid) + "," + std::to_string(profile.auth) + "," +
                       std::to_string(profile.encrypt) + ",";
    // SSID "Home" with auth 2, encrypt 1, key "k", index 1 and manual 0 gives "Home,2,1,k,1,0";
    // with encrypt 0 the line is "Home,2,0,1,0".
    if (profile.encrypt != 0) line += encodeReplyValue(profile.key) + ",";
    return line + std::to_string(profile.keyIndex) + "," + std::to_string(profile.manual);
}

std::string surveyLine(const AirNetwork& network, const Profile* stored) {
    std::string line = encodeReplyValue(network.ssid) + "," + std::to_string(network.channel) +
                       "," + std::to_string(network.auth) + "," + std::to_string(network.encrypt) +
                       "," + std::to_string(network.signal) + "," + canonicalMac(network.bssid) +
                       "," + std::to_string(network.mode);
    if (stored) {
        line += "," + std::to_string(stored->auth) + "," + std::to_string(stored->encrypt);
        // The key index is written only together with a non-empty key.
        if (!stored->key.empty())
            line += "," + encodeReplyValue(stored->key) + "," + std::to_string(stored->keyIndex);
    }
    return line;
}

std::string guestLine(const Guest& guest, int code) {
    // Only the MAC is canonicalised; the name and code are written as given.
    return guest.name + "," + canonicalMac(guest.mac) + "," + std::to_string(code);
}

std::string backToLoginPage() {
    return "<html><head><script type=\"text/javascript\">\n"
           "location.replace(\"index.asp\");\n"
           "</script></head><body></body></html>\n";
}

} // namespace routersim
