/*
 * Decides whether a stored authentication and encryption pair still fits a scanned network, by
 * checks taken in a fixed order.
 */
#include "ui/survey/ProfileMatch.h"

#include "channel/SecurityCodes.h"

namespace ui {

namespace {
namespace security = channel::security;

bool oneOf(int value, int a, int b, int c) {
    return value == a || value == b || value == c;
}
} // namespace

// Example: scanned WPA auto personal with AES fits stored WPA2 personal with AES. Scanned
// either-size WEP fits any stored WEP encryption, whatever the auth codes. Otherwise the codes
// must match exactly, unless the scanned code is a wildcard.
bool storedProfileFits(int scannedAuth, int scannedEncrypt, int storedAuth, int storedEncrypt) {
    if (scannedEncrypt == security::kEncryptWepEitherSize)
        return oneOf(storedEncrypt, security::kEncryptWep64, security::kEncryptWep128,
                     security::kEncryptWepEitherSize);
    if (scannedAuth != security::kAuthWpaAutoPersonal && storedAuth != scannedAuth) return false;
    if (scannedEncrypt != security::kEncryptWpaEitherCipher && storedEncrypt != scannedEncrypt)
        return false;
    if (scannedAuth == security::kAuthWpaAutoPersonal)
        return oneOf(storedAuth, security::kAuthWpaPersonal, security::kAuthWpa2Personal,
                     security::kAuthWpaAutoPersonal);
    if (scannedEncrypt == security::kEncryptWpaEitherCipher)
        return oneOf(storedEncrypt, security::kEncryptTkip, security::kEncryptAes,
                     security::kEncryptWpaEitherCipher);
    return true;
}

} // namespace ui
