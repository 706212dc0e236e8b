/*
 * Parses a name=value command string into an ordered list and serves typed, checked reads from it.
 * parse splits the pairs, percent-decodes both sides, and refuses empty keys, pairs without '='
 * and repeated keys. Each accessor goes through raw, which throws CommandError for a missing key,
 * and then applies its own check. parseNumber is also called directly for numbers taken from
 * inside parameter values.
 */
#include "Params.h"

#include "Addresses.h"

namespace routersim {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" that does not start two hex digits is kept as it is.
std::string percentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The '%' needs two more characters after it, so a "%4" at the end is kept as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // For example, "%2F" gives 2*16+15 = 47, which is '/'.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

Params Params::parse(const std::string& text) {
    Params params;
    size_t start = 0;
    // The test is <= so that empty text or a trailing '&' gives an empty last pair, which is
    // skipped, as is the empty pair in "a=1&&b=2".
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            // "=x" and "flag" are refused, while "a=" gives an empty value.
            if (equals == 0 || equals == std::string::npos)
                throw CommandError("malformed parameter \"" + pair + "\"");
            std::string key = percentDecode(pair.substr(0, equals));
            // The repeat check uses the decoded key, so "a" and "%61" collide.
            if (params.has(key)) throw CommandError("parameter " + key + " given twice");
            params.items_.emplace_back(std::move(key), percentDecode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return params;
}

bool Params::has(const std::string& key) const {
    for (const auto& item : items_)
        if (item.first == key) return true;
    return false;
}

// Keys are unique after parse, so the first match is the only one.
const std::string& Params::raw(const std::string& key) const {
    for (const auto& item : items_)
        if (item.first == key) return item.second;
    throw CommandError("missing parameter " + key);
}

std::string Params::text(const std::string& key, size_t maxLength) const {
    const std::string& value = raw(key);
    if (value.size() > maxLength)
        throw CommandError(key + " is longer than " + std::to_string(maxLength) + " bytes");
    // The length is checked first, then each byte; bytes 0x80 and above are allowed.
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F) throw CommandError(key + " holds a control character");
    return value;
}

long long parseNumber(const std::string& name, const std::string& text, long long min,
                      long long max) {
    // At most 18 digits keeps stoll below 2^63, so it cannot overflow; with no sign allowed, a
    // negative number is refused even when min is below zero.
    const bool digits = !text.empty() && text.size() <= 18 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) throw CommandError(name + " is not a number: \"" + text + "\"");
    const long long result = std::stoll(text);
    if (result < min || result > max)
        throw CommandError(name + " is out of range " + std::to_string(min) + "-" +
                           std::to_string(max));
    return result;
}

long long Params::number(const std::string& key, long long min, long long max) const {
    return parseNumber(key, raw(key), min, max);
}

std::string Params::mac(const std::string& key) const {
    // canonicalMac marks text it rejects with an empty result.
    std::string canonical = canonicalMac(raw(key));
    if (canonical.empty()) throw CommandError(key + " is not a MAC address");
    return canonical;
}

std::string Params::address(const std::string& key) const {
    const std::string& value = raw(key);
    if (!isDottedQuad(value)) throw CommandError(key + " is not an IPv4 address");
    return value;
}

} // namespace routersim
