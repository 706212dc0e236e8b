/*
 * Encodes bytes three at a time into four alphabet characters, pads a short final group with "=",
 * and, when asked, adds CR LF after each full 76-character line.
 */
#include "shell/Base64.h"

#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kLineLength = 76;
} // namespace

std::string Base64Encode(const std::string& bytes, bool lineBreaks) {
    std::string out;
    const size_t groups = (bytes.size() + 2) / 3;
    out.reserve(groups * 4 + (groups * 4 / kLineLength) * 2);
    size_t lineUsed = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t take = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < take ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            out += k <= take ? kAlphabet[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
        lineUsed += 4;
        if (lineBreaks && lineUsed == kLineLength) {
            out += "\r\n";
            lineUsed = 0;
        }
    }
    return out;
}
