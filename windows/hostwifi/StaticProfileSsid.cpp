#include "hostwifi/StaticProfileSsid.h"

#include <algorithm>

namespace hostwifi {

namespace {
constexpr size_t kSsidOffset = 20;
constexpr size_t kMaxSsidBytes = 32;
} // namespace

// Reads up to 32 bytes starting at byte 20 and stops at the first zero. A 20-byte record gives an
// empty SSID; a 19-byte one gives no value at all.
std::optional<std::string> staticProfileSsid(const std::vector<uint8_t>& record) {
    if (record.size() < kSsidOffset) return std::nullopt;
    const auto begin = record.begin() + kSsidOffset;
    const auto end = begin + std::min(kMaxSsidBytes, record.size() - kSsidOffset);
    return std::string(begin, std::find(begin, end, uint8_t(0)));
}

} // namespace hostwifi
