#pragma once
// The SSID of a WZC preferred network ("Static#" value): text from byte 20 of its record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostwifi {

// At most 32 bytes, never past the record's end, up to the first zero; empty for a record
// shorter than its 20-byte header.
std::optional<std::string> staticProfileSsid(const std::vector<uint8_t>& record);

} // namespace hostwifi
