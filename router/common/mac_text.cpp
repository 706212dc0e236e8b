/*
 * Parses "aa:bb:cc:dd:ee:ff" text into six bytes, checking the separator after each pair.
 */
#include "mac_text.h"

#include "text_fields.h"

bool mac_text_to_bytes(const char* text, unsigned char bytes[6]) {
    for (int i = 0; i < 6; ++i) {
        const char* pair = text + i * 3;
        int high = hex_digit(pair[0]);
        // Parsing stops at the first bad digit, so nothing past a terminating NUL is read.
        int low = high < 0 ? -1 : hex_digit(pair[1]);
        if (low < 0) return false;
        char after = pair[2];
        // The sixth pair must end the text, so a longer text is refused.
        if (after != (i < 5 ? ':' : '\0')) return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

bool mac_text_valid(const char* text) {
    unsigned char bytes[6];
    return mac_text_to_bytes(text, bytes);
}
