#pragma once
// The security choices of the router's private network: the authentication methods in the
// order of the edit dialog's list, the encryption types each offers, and the router codes they
// are written as.
#include "channel/DeviceState.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

struct EncryptionChoice {
    const char* name;
    uint8_t wl_encrypt;
};

struct AuthenticationMethod {
    const char* name;
    uint8_t wl_auth;
    std::vector<EncryptionChoice> encryptions;
};

const std::vector<AuthenticationMethod>& privateAuthenticationMethods();

// The entry at a position of a dialog's list, or none when nothing valid is chosen.
const AuthenticationMethod* methodAt(const std::vector<AuthenticationMethod>& methods, int index);
const EncryptionChoice* encryptionAt(const AuthenticationMethod* method, int index);

// What a wl_encrypt code asks of the key.
enum class KeyKind { None, Wep64, Wep128, Wpa };
KeyKind keyKindOf(uint8_t wl_encrypt);
// The most characters the key field takes for the kind (0 when it takes none).
int keyLimit(KeyKind kind);
// The catalogue message that refuses the key, or none when its length (and, for a 64-character
// WPA key, its characters) fit the kind.
std::optional<Msg> keyRefusal(KeyKind kind, const std::string& key);

// The private network section for a method and an encryption of the table and the typed key:
// the key goes to the WEP key for WEP and always to the WPA key; WEP uses key index 1.
channel::PrivateNetwork privateNetworkFor(const std::string& ssid,
                                          const AuthenticationMethod& method,
                                          const EncryptionChoice& encryption,
                                          const std::string& key, bool hidden);

// How the advanced settings window shows a private network read from the router: the key its
// label shows (cut to 64 characters for WPA), and the edit dialog's method and encryption (none
// where the dialog's lists are left alone) and whether the dialog's key field takes the key.
struct PrivateDisplay {
    std::string key;
    const char* method = nullptr;
    const char* encryption = nullptr;
    bool keyToDialog = false;
};
PrivateDisplay privateDisplay(const channel::PrivateNetwork& network);

} // namespace ui
