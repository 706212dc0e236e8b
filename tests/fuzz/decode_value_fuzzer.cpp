// Reply values through the fixed-table percent decoding: it only ever shortens a text, leaves a
// text without "%" as it is, and undoes the utility's own encoding of the table's characters
// (but "%", whose decoding comes after the first four rows: "%2B" comes back as "+").
#include "channel/ValueCoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = channel::DecodeValue(text);
    if (decoded.size() > text.size()) std::abort();
    if (text.find('%') == std::string::npos && decoded != text) std::abort();
    // Letters, digits and the table's characters but "%" come back from their encoding.
    std::string plain;
    for (const char c : text)
        if (std::string(" \"#$&'+,/:;<=>?@[\\]^`{|}~").find(c) != std::string::npos ||
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            plain += c;
    if (channel::DecodeValue(channel::EncodeValue(plain)) != plain) std::abort();
    return 0;
}
