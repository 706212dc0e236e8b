/*
 * Maps the private network's security choices between the edit dialog's lists and the router's
 * wl_auth and wl_encrypt codes. The method table gives each method its code and the encryptions it
 * offers. keyKindOf, keyLimit and keyRefusal derive from an encryption code what key is needed and
 * whether a typed key fits it. privateNetworkFor builds the section to send from the chosen
 * entries. privateDisplay goes the other way, turning a reported section into the texts to show.
 */
#include "ui/edits/PrivateSecurity.h"

#include <algorithm>
#include <cctype>

namespace ui {

const std::vector<AuthenticationMethod>& privateAuthenticationMethods() {
    static const std::vector<AuthenticationMethod> methods{
        {"Open System", 1, {{"None", 0}, {"WEP-64bits", 1}, {"WEP-128bits", 2}}},
        {"Shared Key", 0, {{"WEP-64bits", 1}, {"WEP-128bits", 2}}},
        {"WPA-Personal", 3, {{"AES", 4}}},
        {"WPA2-Personal", 2, {{"AES", 4}}},
        {"WPA-Auto-Personal", 6, {{"AES", 4}, {"TKIP", 3}, {"TKIP+AES", 5}}},
    };
    return methods;
}

const AuthenticationMethod* methodAt(const std::vector<AuthenticationMethod>& methods, int index) {
    // A list with no selection reports -1, which gives nullptr here just as a past-the-end index
    // does.
    return index >= 0 && index < static_cast<int>(methods.size()) ? &methods[index] : nullptr;
}

const EncryptionChoice* encryptionAt(const AuthenticationMethod* method, int index) {
    // A null method gives null without reading the index, so chaining methodAt into this needs no
    // separate check.
    if (!method || index < 0 || index >= static_cast<int>(method->encryptions.size()))
        return nullptr;
    return &method->encryptions[index];
}

KeyKind keyKindOf(uint8_t wl_encrypt) {
    switch (wl_encrypt) {
    case 1:
        return KeyKind::Wep64;
    case 2:
        return KeyKind::Wep128;
    case 3:
    case 4:
    case 5:
        return KeyKind::Wpa;
    default:
        return KeyKind::None;
    }
}

int keyLimit(KeyKind kind) {
    switch (kind) {
    case KeyKind::Wep64:
        return 10;
    case KeyKind::Wep128:
        return 26;
    case KeyKind::Wpa:
        return 64;
    default:
        return 0;
    }
}

namespace {
constexpr size_t kHexWpaKeyLength = 64;
constexpr size_t kShortestWpaKey = 8;

size_t characterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // This counts UTF-8 characters rather than bytes: continuation bytes (10xxxxxx) are
        // skipped. "é" is two bytes but one character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool hexOrStar(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == '*';
}
} // namespace

std::optional<Msg> keyRefusal(KeyKind kind, const std::string& key) {
    const size_t n = characterCount(key);
    switch (kind) {
    case KeyKind::Wep64:
        // WEP-64 accepts 5 or 10 characters: a 6-character key is refused, and so is an empty one.
        if (n == 5 || n == 10) return std::nullopt;
        return Msg::Mesg2_Error6;
    case KeyKind::Wep128:
        if (n == 13 || n == 26) return std::nullopt;
        return Msg::Mesg2_Error7;
    case KeyKind::Wpa:
        // A WPA key needs at least 8 characters. Only a key of exactly 64 characters must also be
        // all hexadecimal digits or '*', so a 63-character key passes with any characters and a
        // 64-character key containing 'g' is refused.
        if (n >= kShortestWpaKey &&
            (n != kHexWpaKeyLength || std::all_of(key.begin(), key.end(), hexOrStar)))
            return std::nullopt;
        return Msg::Mesg2_Error8;
    default:
        // KeyKind::None needs no key, so any text is accepted.
        return std::nullopt;
    }
}

channel::PrivateNetwork privateNetworkFor(const std::string& ssid,
                                          const AuthenticationMethod& method,
                                          const EncryptionChoice& encryption,
                                          const std::string& key, bool hidden) {
    channel::PrivateNetwork network;
    network.wl_ssid = ssid;
    network.wl_hidden = hidden ? 1 : 0;
    network.wl_auth = method.wl_auth;
    network.wl_encrypt = encryption.wl_encrypt;
    const KeyKind kind = keyKindOf(encryption.wl_encrypt);
    // wl_keyIndex and wepKey are set only for WEP; for other kinds they keep the values
    // PrivateNetwork starts with.
    if (kind == KeyKind::Wep64 || kind == KeyKind::Wep128) {
        network.wl_keyIndex = 1;
        network.wepKey = key;
    }
    network.wpaKey = key;
    return network;
}

namespace {
constexpr size_t kShownWpaKey = 64;

const char* wepEncryption(uint8_t wl_encrypt) {
    return wl_encrypt == 1 ? "WEP-64bits" : wl_encrypt == 2 ? "WEP-128bits" : nullptr;
}

const char* autoEncryption(uint8_t wl_encrypt) {
    switch (wl_encrypt) {
    case 3:
        return "TKIP";
    case 4:
        return "AES";
    case 5:
        return "TKIP+AES";
    default:
        return nullptr;
    }
}
} // namespace

PrivateDisplay privateDisplay(const channel::PrivateNetwork& network) {
    PrivateDisplay shown;
    // substr counts bytes, so this keeps the first 64 bytes of the reported WPA key.
    const std::string wpaKey = network.wpaKey.substr(0, kShownWpaKey);
    switch (network.wl_auth) {
    case 1: // Open System
    case 0: // Shared Key
        shown.method = network.wl_auth == 1 ? "Open System" : "Shared Key";
        shown.encryption = wepEncryption(network.wl_encrypt);
        // A WEP code shows the WEP key. Open System with code 0 shows "None" without a key. Any
        // other code leaves the encryption null and keyToDialog false.
        if (shown.encryption) {
            shown.key = network.wepKey;
            shown.keyToDialog = true;
        } else if (network.wl_auth == 1 && network.wl_encrypt == 0) {
            shown.encryption = "None";
            shown.keyToDialog = true;
        }
        break;
    case 3:
    case 2:
        shown.method = network.wl_auth == 3 ? "WPA-Personal" : "WPA2-Personal";
        // WPA and WPA2 show "AES" whatever wl_encrypt the router reported.
        shown.encryption = "AES";
        shown.key = wpaKey;
        shown.keyToDialog = true;
        break;
    case 6:
        shown.method = "WPA-Auto-Personal";
        // An unlisted code leaves encryption null, but keyToDialog is still set.
        shown.encryption = autoEncryption(network.wl_encrypt);
        shown.key = wpaKey;
        shown.keyToDialog = true;
        break;
    default:
        // An unknown method shows only the key, leaving the dialog's lists untouched.
        shown.key = wpaKey;
        break;
    }
    return shown;
}

} // namespace ui
