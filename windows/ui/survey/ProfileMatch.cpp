#include "ui/survey/ProfileMatch.h"

#include "ui/survey/SecurityCodes.h"

namespace ui {

namespace {
using namespace security;

bool oneOf(int value, int a, int b, int c) {
    return value == a || value == b || value == c;
}
} // namespace

bool storedProfileFits(int scannedAuth, int scannedEncrypt, int storedAuth, int storedEncrypt) {
    if (scannedEncrypt == kEncryptWepEitherSize)
        return oneOf(storedEncrypt, kEncryptWep64, kEncryptWep128, kEncryptWepEitherSize);
    if (scannedAuth != kAuthWpaAutoPersonal && storedAuth != scannedAuth) return false;
    if (scannedEncrypt != kEncryptWpaEitherCipher && storedEncrypt != scannedEncrypt) return false;
    if (scannedAuth == kAuthWpaAutoPersonal)
        return oneOf(storedAuth, kAuthWpaPersonal, kAuthWpa2Personal, kAuthWpaAutoPersonal);
    if (scannedEncrypt == kEncryptWpaEitherCipher)
        return oneOf(storedEncrypt, kEncryptTkip, kEncryptAes, kEncryptWpaEitherCipher);
    return true;
}

} // namespace ui
