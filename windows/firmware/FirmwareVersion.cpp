/*
 * Splits, checks and orders four-part firmware versions. split demands exactly three separators.
 * parseServerVersion then allows only 1 to 3 digits per part. isNewer compares the parts left to
 * right with comparePart.
 */
#include "firmware/FirmwareVersion.h"

namespace firmware {

namespace {

std::optional<VersionParts> split(const std::string& text, char separator) {
    VersionParts parts;
    size_t start = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t end = text.find(separator, start);
        const bool last = i + 1 == parts.size();
        // Every part but the last must end at a separator, and the last must not: "1-2-3" fails at
        // the fourth part, and "1-2-3-4-5" fails because its last part still holds a separator.
        if (last != (end == std::string::npos)) return std::nullopt;
        parts[i] = text.substr(start, last ? std::string::npos : end - start);
        start = end + 1;
    }
    return parts;
}

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string withoutLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    // All zeros, as in "000", collapse to "0" so they equal "0".
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Negative, zero or positive, like strcmp.
int comparePart(const std::string& a, const std::string& b) {
    if (!allDigits(a) || !allDigits(b)) return a.compare(b);
    const std::string x = withoutLeadingZeros(a);
    const std::string y = withoutLeadingZeros(b);
    // After stripping, "007" equals "7", and "10" beats "9" on length before any text comparison.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

} // namespace

std::optional<VersionParts> parseServerVersion(const std::string& text) {
    const auto parts = split(text, '-');
    if (!parts) return std::nullopt;
    for (const std::string& part : *parts)
        if (!allDigits(part) || part.size() > 3) return std::nullopt;
    return parts;
}

std::optional<VersionParts> parseRouterVersion(const std::string& text) {
    return split(text, '.');
}

bool isNewer(const VersionParts& candidate, const VersionParts& current) {
    for (size_t i = 0; i < candidate.size(); ++i) {
        const int order = comparePart(candidate[i], current[i]);
        if (order != 0) return order > 0;
    }
    // Equal versions are not newer.
    return false;
}

} // namespace firmware
