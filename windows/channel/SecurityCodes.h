#pragma once
// The router's codes for a network's authentication and encryption (`wl_auth`, `wl_encrypt`), as
// its settings, its site survey and the profile records carry them.
#include <cstdint>

namespace channel::security {

constexpr uint8_t kAuthShared = 0;
constexpr uint8_t kAuthOpen = 1;
constexpr uint8_t kAuthWpa2Personal = 2;
constexpr uint8_t kAuthWpaPersonal = 3;
constexpr uint8_t kAuthWpaAutoPersonal = 6;

constexpr uint8_t kEncryptWep64 = 1;
constexpr uint8_t kEncryptWep128 = 2;
constexpr uint8_t kEncryptTkip = 3;
constexpr uint8_t kEncryptAes = 4;
constexpr uint8_t kEncryptWpaEitherCipher = 5;
constexpr uint8_t kEncryptWepEitherSize = 6;

} // namespace channel::security
