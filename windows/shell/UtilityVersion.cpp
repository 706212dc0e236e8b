#include "shell/UtilityVersion.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr size_t kVersionParts = 4;

// Runs of full stops count as one; empty parts vanish.
std::vector<std::string> splitVersion(const std::string& version) {
    std::vector<std::string> parts;
    std::string part;
    // The appended full stop flushes the last part. "1..2." splits into "1" and "2", because empty
    // parts are dropped.
    for (char c : version + '.') {
        if (c != '.') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Digits of any length, without overflow: leading zeros aside, the longer number is larger.
int compareNumbers(const std::string& a, const std::string& b) {
    // For an all-zero part, find_first_not_of returns npos; min clamps it to the size, giving "".
    // So "000" and "0" compare equal, and "007" against "10" becomes "7" against "10": shorter, so
    // less.
    const std::string x = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string y = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

int compareParts(const std::string& a, const std::string& b) {
    // A part with any non-digit compares as text against either side, so "2a" sorts after "10".
    if (allDigits(a) && allDigits(b)) return compareNumbers(a, b);
    return a.compare(b);
}

} // namespace

bool isNewerUtilityVersion(const std::string& routerVersion, const std::string& installedVersion) {
    const std::vector<std::string> router = splitVersion(routerVersion);
    const std::vector<std::string> installed = splitVersion(installedVersion);
    // "1.2.3" or "1.2.3.4.5" on either side gives false rather than an error.
    if (router.size() != kVersionParts || installed.size() != kVersionParts) return false;
    for (size_t i = 0; i < kVersionParts; ++i) {
        const int order = compareParts(router[i], installed[i]);
        if (order != 0) return order > 0;
    }
    return false;
}
