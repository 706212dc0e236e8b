/*
 * Checks and normalises the address texts the router exchanges. canonicalMac upper-cases a
 * 17-character, colon-separated MAC or gives "", and isDottedQuad reads an IPv4 text one decimal
 * part at a time.
 */
#include "Addresses.h"

#include <cctype>

namespace routersim {

std::string canonicalMac(const std::string& text) {
    if (text.size() != 17) return "";
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        // Positions 2, 5, 8, 11 and 14 must hold ':' and every other position a hex digit.
        const bool separator = i % 3 == 2;
        if (separator ? out[i] != ':' : !std::isxdigit(static_cast<unsigned char>(out[i])))
            return "";
        out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
    }
    return out;
}

bool isZeroMac(const std::string& canonical) {
    return canonical == "00:00:00:00:00:00";
}

bool isDottedQuad(const std::string& text) {
    int parts = 0;
    size_t i = 0;
    while (i <= text.size()) {
        size_t digits = 0;
        int value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 4) {
            value = value * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255) return false;
        ++parts;
        // Because the loop runs while i <= size, a trailing dot as in "1.2.3." comes back for a
        // part with no digits and fails.
        if (i == text.size()) break;
        if (text[i] != '.' || parts == 4) return false;
        ++i;
    }
    return parts == 4;
}

} // namespace routersim
