#include "ui/survey/ProfileMatch.h"

namespace ui {

namespace {
constexpr int kWepEitherSize = 6;
constexpr int kWpaEitherCipher = 5;
constexpr int kWpaAutoPersonal = 6;

bool oneOf(int value, int a, int b, int c) {
    return value == a || value == b || value == c;
}
} // namespace

bool storedProfileFits(int scannedAuth, int scannedEncrypt, int storedAuth, int storedEncrypt) {
    if (scannedEncrypt == kWepEitherSize) return oneOf(storedEncrypt, 1, 2, kWepEitherSize);
    if (scannedAuth != kWpaAutoPersonal && storedAuth != scannedAuth) return false;
    if (scannedEncrypt != kWpaEitherCipher && storedEncrypt != scannedEncrypt) return false;
    if (scannedAuth == kWpaAutoPersonal) return oneOf(storedAuth, 3, 2, kWpaAutoPersonal);
    if (scannedEncrypt == kWpaEitherCipher) return oneOf(storedEncrypt, 3, 4, kWpaEitherCipher);
    return true;
}

} // namespace ui
