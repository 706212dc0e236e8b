/*
 * Converts IPv4 addresses and MACs between text and the router's numeric forms. AddressFromText is
 * lenient and always yields a value, while ReadAddress and ReadMac report whether the text had the
 * right shape. hexDigit accepts either letter case.
 */
#include "channel/Address.h"

#include "channel/ReplyItems.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace channel {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int upper = std::toupper(static_cast<unsigned char>(c));
    if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
    return -1;
}

} // namespace

uint32_t AddressFromText(const std::string& dotted) {
    uint32_t address = 0;
    size_t start = 0;
    for (int octet = 0; octet < 4; ++octet) {
        const size_t dot = dotted.find('.', start);
        if (octet < 3 && dot == std::string::npos) return 0;
        const std::string part =
            dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const int64_t value = ReadNumber(part, 0);
        if (value >= 0 && value <= 255) address |= static_cast<uint32_t>(value) << (8 * octet);
        // On the last octet dot may be npos, and dot + 1 then wraps to 0. The loop ends there, so
        // start is never used again.
        start = dot + 1;
    }
    return address;
}

std::string AddressToText(uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF,
                  (address >> 16) & 0xFF, address >> 24);
    return text;
}

bool ReadAddress(const std::string& dotted, uint32_t& address) {
    const std::vector<std::string> parts = SplitFields(dotted, '.');
    // Requires both four parts and exactly three dots.
    if (parts.size() != 4 || std::count(dotted.begin(), dotted.end(), '.') != 3) return false;
    uint32_t read = 0;
    for (size_t octet = 0; octet < parts.size(); ++octet) {
        const int64_t value = ReadNumber(parts[octet], -1);
        // A part longer than three characters is refused even when its value fits; for example,
        // "0001" is rejected.
        if (value < 0 || value > 255 || parts[octet].size() > 3) return false;
        // Octets are built in a local so that a failure partway leaves address unchanged.
        read |= static_cast<uint32_t>(value) << (8 * octet);
    }
    address = read;
    return true;
}

bool ReadMac(const std::string& text, MacAddress& mac) {
    const std::vector<std::string> parts = SplitFields(text, ':');
    // Part lengths are not checked, because the joined text is read two characters at a time. For
    // example, "00:1a:2B:3c:4D:5e" gives 00 1A 2B 3C 4D 5E. A joined text shorter than twelve
    // characters leaves the later bytes as they were, and the function still returns true.
    if (parts.size() != mac.size()) return false;
    std::string joined;
    for (const std::string& part : parts)
        joined += part;
    for (size_t i = 0; i < mac.size() && 2 * i + 1 < joined.size(); ++i) {
        const int high = hexDigit(joined[2 * i]);
        const int low = hexDigit(joined[2 * i + 1]);
        if (high >= 0 && low >= 0) mac[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

std::string MacToText(const MacAddress& mac) {
    // 18 bytes hold seventeen characters plus the null.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

bool IsZeroMac(const MacAddress& mac) {
    for (uint8_t byte : mac)
        if (byte != 0) return false;
    return true;
}

} // namespace channel
