#pragma once
// The host profile codes of the computer's Wi-Fi: authentication and cipher.
namespace hostwifi {

constexpr int kAuthOpen = 1;
constexpr int kAuthWpaPsk = 2;
constexpr int kAuthShared = 4;
constexpr int kAuthWpa = 8;
constexpr int kAuthWpa2 = 16;
constexpr int kAuthWpa2Psk = 32;

constexpr int kCipherNone = 1;
constexpr int kCipherWep = 2;
constexpr int kCipherTkip = 4;
constexpr int kCipherAes = 8;

// A WEP key index as a profile may carry it: 1 to 4, anything outside taken to the nearest.
int wepKeyIndex(int keyIndex);

} // namespace hostwifi
