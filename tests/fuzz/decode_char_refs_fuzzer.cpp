// Guest names through the character reference decoding: every "&#N;" gives at most the one
// character it names, so the text never grows, and a text without "&#" loses only its ";".
#include "channel/ValueCoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = channel::DecodeCharRefs(text);
    if (decoded.size() > text.size()) std::abort();
    if (text.find("&#") == std::string::npos) {
        std::string withoutSemicolons = text;
        withoutSemicolons.erase(
            std::remove(withoutSemicolons.begin(), withoutSemicolons.end(), ';'),
            withoutSemicolons.end());
        if (decoded != withoutSemicolons) std::abort();
    }
    return 0;
}
