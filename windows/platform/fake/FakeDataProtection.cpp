/*
 * Protects text by putting a fixed marker before it and XOR-ing each byte with one constant;
 * unprotect checks the marker and XORs back, and the public refuse flag makes both fail.
 */
#include "platform/fake/FakeDataProtection.h"

namespace platform {

namespace {
const std::string kMarker = "FAKEDPAPI";
constexpr uint8_t kScramble = 0xA5;
} // namespace

bool FakeDataProtection::protect(const std::string& plain, std::vector<uint8_t>& blob) {
    if (refuse) return false;
    blob.assign(kMarker.begin(), kMarker.end());
    for (char c : plain)
        blob.push_back(uint8_t(c) ^ kScramble);
    return true;
}

bool FakeDataProtection::unprotect(const std::vector<uint8_t>& blob, std::string& plain) {
    // Checked before plain is cleared, so a refused or unmarked blob leaves plain as it was.
    if (refuse || blob.size() < kMarker.size() ||
        std::string(blob.begin(), blob.begin() + kMarker.size()) != kMarker)
        return false;
    plain.clear();
    for (size_t i = kMarker.size(); i < blob.size(); ++i)
        plain += char(blob[i] ^ kScramble);
    return true;
}

} // namespace platform
