/*
 * Turns one text into registry multi-string bytes: separators become zero bytes, control
 * characters vanish, and two zeros close the list. The wide form widens those same bytes to
 * UTF-16.
 */
#include "hostnet/MultiString.h"

#include "platform/Utf16.h"

namespace hostnet {

std::string buildMultiString(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\r' || c == ',')
            bytes += '\0';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            bytes += c;
    }
    bytes += std::string(2, '\0');
    return bytes;
}

platform::RegistryValue multiStringValue(const std::string& text) {
    platform::RegistryValue value;
    value.type = platform::RegistryType::MultiString;
    for (char16_t unit : platform::utf8ToUtf16(buildMultiString(text))) {
        // Low byte first, as REG_MULTI_SZ data holds little-endian UTF-16.
        value.data.push_back(uint8_t(unit & 0xFF));
        value.data.push_back(uint8_t(unit >> 8));
    }
    return value;
}

} // namespace hostnet
