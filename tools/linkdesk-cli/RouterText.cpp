#include "RouterText.h"

#include "channel/AnsiCodePage.h"

bool RouterTextFromUtf8(const std::string& utf8, std::string& routerText) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            continue;
        }
        // Two-byte forms C2 80 to C3 BF are U+0080 to U+00FF; anything else is out of reach.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size()) return false;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80) return false;
        out += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
    }
    routerText = out;
    return true;
}

std::string Utf8FromRouterText(const std::string& routerText) {
    return channel::AnsiToUtf8(routerText);
}
