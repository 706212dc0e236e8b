/*
 * Turns one profile document from Windows into one router profile entry. It cuts the text at every
 * angle bracket and reads the piece after each opening tag as that element's value. Windows
 * authentication and cipher words are mapped to the router's numeric codes. A profile is dropped
 * when its connection type is not ESS or its key is still marked protected. The WEP cipher code is
 * chosen from the key length only after every element has been read.
 */
#include "hostwifi/SavedProfileReader.h"

#include "hostwifi/SecretMask.h"
#include "hostwifi/XmlEscape.h"

#include <cstdlib>
#include <vector>

namespace hostwifi {

namespace {

// This router code is used for the "802.1x" word and is also forced by useOneX "true", overriding
// whatever authentication said.
constexpr int kRouter8021x = 5;

// The document cut at every "<" and ">".
std::vector<std::string> pieces(const std::string& xml) {
    // Starts with one empty piece so that text before the first "<" has somewhere to go. For
    // example, "<a>x</a>" gives "", "a", "x", "/a", "".
    std::vector<std::string> result(1);
    for (char c : xml) {
        if (c == '<' || c == '>')
            result.emplace_back();
        else
            result.back() += c;
    }
    return result;
}

// An element's name without its attributes.
std::string elementName(const std::string& piece) {
    return piece.substr(0, piece.find_first_of(" \t\r\n"));
}

// An unknown word keeps the code passed in, so an unrecognised authentication leaves the earlier
// value (0 by default).
int routerAuthCode(const std::string& value, int unchanged) {
    if (value == "open") return 1;
    if (value == "shared") return 0;
    if (value == "WPAPSK") return 3;
    if (value == "WPA") return 7;
    if (value == "WPA2PSK") return 2;
    if (value == "WPA2") return 8;
    if (value == "802.1x") return kRouter8021x;
    return unchanged;
}

int routerCipherCode(const std::string& value, int unchanged) {
    if (value == "none") return 0;
    if (value == "WEP") return 1;
    if (value == "TKIP") return 3;
    if (value == "AES") return 4;
    return unchanged;
}

std::string numbered(const char* label, unsigned number, const std::string& value) {
    return std::string("  ") + label + "[" + std::to_string(number) + "]:\t    " + value;
}

} // namespace

std::optional<ExportedProfile> readSavedProfile(const std::string& name, const std::string& xml,
                                                unsigned number, const LogFn& log) {
    ExportedProfile entry;
    bool kept = false;
    bool wep = false;
    bool keyProtected = false;
    const std::vector<std::string> parts = pieces(xml);
    // Stopping at size minus one keeps parts[i + 1] in range. Closing tags such as "/encryption"
    // never equal an element name, so they are passed over.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string element = elementName(parts[i]);
        const std::string& value = parts[i + 1];
        if (element == "connectionType") {
            log(numbered("Type", number, value));
            // Any other connection type ends reading at once, and no entry is produced.
            if (value != "ESS") return std::nullopt;
            kept = true;
            entry.ssid = name;
        } else if (element == "authentication") {
            log(numbered("authentication", number, value));
            entry.auth = routerAuthCode(value, entry.auth);
        } else if (element == "useOneX") {
            log(numbered("UseOneX", number, value));
            if (value == "true") entry.auth = kRouter8021x;
        } else if (element == "encryption") {
            log(numbered("encryption", number, value));
            entry.encrypt = routerCipherCode(value, entry.encrypt);
            // Remembered because the final WEP code depends on the key's length, which is known
            // only after keyMaterial has been read.
            wep = value == "WEP";
        } else if (element == "protected") {
            keyProtected = value == "true";
        } else if (element == "keyMaterial") {
            entry.key = XmlUnescape(value);
            log(numbered("Key", number, maskedKey(entry.key)));
        } else if (element == "keyIndex") {
            log(numbered("KeyIndex", number, value));
            // The stored index is one more than the document's: "0" becomes 1. Non-numeric text
            // also gives atoi 0, and so 1.
            entry.keyIndex = std::atoi(value.c_str()) + 1;
        }
    }
    // A document with no connectionType element gives no entry.
    if (!kept) return std::nullopt;
    // Windows gave the key back encrypted (it does for a process without the rights to read it,
    // and always on Vista): those bytes are no key the router could use.
    if (keyProtected && !entry.key.empty()) {
        log("  Profile[" + std::to_string(number) + "] not kept: its key is still protected");
        return std::nullopt;
    }
    // A 5- or 10-character WEP key gives code 1; any other length gives 2. For example, a
    // 13-character key gives 2.
    if (wep) entry.encrypt = entry.key.size() == 5 || entry.key.size() == 10 ? 1 : 2;
    return entry;
}

} // namespace hostwifi
