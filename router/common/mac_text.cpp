#include "mac_text.h"

#include <ctype.h>

namespace {
int hex_value(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    return tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
}
} // namespace

bool mac_text_to_bytes(const char* text, unsigned char bytes[6]) {
    for (int i = 0; i < 6; ++i) {
        const char* pair = text + i * 3;
        if (!isxdigit(static_cast<unsigned char>(pair[0])) ||
            !isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        char after = pair[2];
        if (after != (i < 5 ? ':' : '\0')) return false;
        bytes[i] = static_cast<unsigned char>(hex_value(pair[0]) * 16 + hex_value(pair[1]));
    }
    return true;
}

bool mac_text_valid(const char* text) {
    unsigned char bytes[6];
    return mac_text_to_bytes(text, bytes);
}
