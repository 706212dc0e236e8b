/*
 * Accepts a header only with the magic and the exact model, and turns its four version bytes into
 * dotted decimal text.
 */
#include "firmware/ImageHeader.h"

namespace firmware {

namespace {
constexpr size_t kModelOffset = 36;
constexpr size_t kModelLength = 9;
constexpr size_t kVersionOffset = 56;
} // namespace

std::optional<std::string> imageVersion(const std::string& header, const std::string& model) {
    if (header.size() < kImageHeaderSize || header.compare(0, 4, "RTLK") != 0 ||
        model.size() != kModelLength || header.compare(kModelOffset, kModelLength, model) != 0)
        return std::nullopt;
    std::string version;
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) version += '.';
        // The cast keeps bytes above 127 positive, so byte 200 reads "200" rather than a negative
        // number.
        version += std::to_string(static_cast<unsigned char>(header[kVersionOffset + i]));
    }
    return version;
}

} // namespace firmware
