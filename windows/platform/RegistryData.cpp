/*
 * Converts between text or numbers and the byte layout that registry values carry. Strings become
 * UTF-16 code units written low byte first, with a two-byte zero after each string. DWORDs become
 * four bytes, low byte first. Decoding rebuilds the units from byte pairs and cuts them at zeros.
 */
#include "platform/RegistryData.h"

#include "platform/Utf16.h"

namespace platform {

namespace {

void appendUnits(std::vector<uint8_t>& out, const std::u16string& units) {
    for (char16_t unit : units) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

void appendZero(std::vector<uint8_t>& out) {
    out.insert(out.end(), 2, 0);
}

std::u16string unitsOf(const std::vector<uint8_t>& data) {
    std::u16string units;
    units.reserve(data.size() / 2);
    // A trailing odd byte is left out because the loop needs both bytes of a pair; e.g. 5 bytes
    // give 2 units.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return units;
}

} // namespace

std::vector<uint8_t> encodeRegistryString(const std::string& text) {
    std::vector<uint8_t> out;
    appendUnits(out, utf8ToUtf16(text));
    appendZero(out);
    return out;
}

std::u16string decodeRegistryString(const std::vector<uint8_t>& data) {
    std::u16string units = unitsOf(data);
    return units.substr(0, units.find(u'\0'));
}

std::vector<uint8_t> encodeRegistryMultiString(const std::vector<std::string>& strings) {
    std::vector<uint8_t> out;
    for (const std::string& text : strings) {
        appendUnits(out, utf8ToUtf16(text));
        appendZero(out);
    }
    // An empty list still needs its empty-string terminator, so it becomes two zero units (four
    // bytes) rather than one.
    if (strings.empty()) appendZero(out);
    appendZero(out);
    return out;
}

std::vector<std::string> decodeRegistryMultiString(const std::vector<uint8_t>& data) {
    const std::u16string units = unitsOf(data);
    std::vector<std::string> strings;
    std::size_t start = 0;
    while (start < units.size()) {
        std::size_t end = units.find(u'\0', start);
        if (end == std::u16string::npos) end = units.size();
        // Two zeros in a row mark an empty string, which ends the list; e.g. units "a\0\0" give
        // ["a"], and the final zero stops the loop.
        if (end == start) break;
        strings.push_back(utf16ToUtf8(units.substr(start, end - start)));
        start = end + 1;
    }
    return strings;
}

std::vector<uint8_t> encodeRegistryDword(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

std::optional<uint32_t> decodeRegistryDword(const std::vector<uint8_t>& data) {
    if (data.size() != 4) return std::nullopt;
    return static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
           static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
}

} // namespace platform
