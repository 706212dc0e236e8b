#include "hostwifi/WepHexKey.h"

#include "hostwifi/ProfileCodes.h"

namespace hostwifi {

// Only open authentication with WEP and a 5- or 13-character key changes. For example, "abcde"
// becomes "6162636465"; every other case returns the key untouched.
std::string wepKeyForProfile(const std::string& key, int authCode, int cipherCode) {
    if (authCode != kAuthOpen || cipherCode != kCipherWep) return key;
    if (key.size() != 5 && key.size() != 13) return key;
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : key) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0x0F];
    }
    return hex;
}

} // namespace hostwifi
