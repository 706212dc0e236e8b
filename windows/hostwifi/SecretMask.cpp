/*
 * Replaces keys with a fixed mask before anything reaches the debug log, either as a single value
 * or inside a profile document's key elements.
 */
#include "hostwifi/SecretMask.h"

namespace hostwifi {

std::string maskedKey(const std::string& key) {
    return key.empty() ? "" : "********";
}

std::string maskedProfileDocument(const std::string& xml) {
    std::string masked = xml;
    for (const std::string element : {"keyMaterial", "wp:networkKey"}) {
        size_t from = 0;
        while (true) {
            const size_t open = masked.find("<" + element, from);
            if (open == std::string::npos) break;
            const size_t contentStart = masked.find('>', open);
            const size_t close = masked.find("</" + element + ">", open);
            // When the tag never closes, everything from that element to the end is removed, so no
            // key text can reach the log.
            if (contentStart == std::string::npos || close == std::string::npos ||
                close < contentStart) {
                // An unterminated element: hide everything after it.
                masked.erase(open);
                break;
            }
            const std::string hidden =
                maskedKey(masked.substr(contentStart + 1, close - contentStart - 1));
            masked.replace(contentStart + 1, close - contentStart - 1, hidden);
            // The search resumes after the mask so the inserted asterisks are not scanned again.
            // An empty element stays empty, since maskedKey returns "" for it.
            from = contentStart + 1 + hidden.size();
        }
    }
    return masked;
}

} // namespace hostwifi
