/*
 * Translates the router's wl_auth and wl_encrypt codes into the host profile's auth and cipher
 * codes, and picks the key that fits the encryption.
 */
#include "hostnet/HostProfile.h"

#include <algorithm>

namespace hostnet {

namespace {
const size_t kMaxWpaKeyChars = 64;
bool isWep(int wlEncrypt) {
    return wlEncrypt == 1 || wlEncrypt == 2 || wlEncrypt == 6;
}
bool isWpa(int wlEncrypt) {
    return wlEncrypt >= 3 && wlEncrypt <= 5;
}
} // namespace

// wl_auth 1 and any unlisted code give 1. For example, wl_auth 4 or 7 gives 8.
int hostAuthCode(int wlAuth) {
    switch (wlAuth) {
    case 0:
        return 4;
    case 1:
        return 1;
    case 3:
        return 2;
    case 4:
    case 7:
        return 8;
    case 5:
        return 64;
    case 2:
    case 6:
        return 32;
    case 8:
    case 9:
        return 16;
    default:
        return 1;
    }
}

// WEP codes 1, 2 and 6 give 2, code 3 gives 4, and codes 4 and 5 give 8; 0 and any other code give
// 1.
int hostCipherCode(int wlEncrypt) {
    switch (wlEncrypt) {
    case 1:
    case 2:
    case 6:
        return 2;
    case 3:
        return 4;
    case 4:
    case 5:
        return 8;
    default:
        return 1;
    }
}

HostProfile hostProfileFor(const PrivateNetwork& network) {
    HostProfile profile;
    profile.ssid = network.ssid;
    if (isWep(network.encrypt)) profile.key = network.wepKey;
    // Any other encryption leaves the key empty. A 70-character WPA key keeps only its first 64
    // characters.
    if (isWpa(network.encrypt)) profile.key = network.wpaKey.substr(0, kMaxWpaKeyChars);
    // WEP keys are numbered 1 to 4: a router reporting 0 means the first.
    profile.keyIndex =
        isWep(network.encrypt) ? std::clamp(network.keyIndex, 1, 4) : network.keyIndex;
    profile.cipherCode = hostCipherCode(network.encrypt);
    profile.authCode = hostAuthCode(network.auth);
    return profile;
}

} // namespace hostnet
