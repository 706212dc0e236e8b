#include "channel/AnsiCodePage.h"

#include "channel/ValueCoding.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace channel {

std::string Utf16UnitToAnsi(char16_t unit) {
#ifdef _WIN32
    const wchar_t wide = static_cast<wchar_t>(unit);
    char bytes[8];
    const int length =
        WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes, sizeof bytes, nullptr, nullptr);
    return length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string("?");
#else
    // Elsewhere the Western code page stands in: its upper half matches the first 256 units.
    return unit < 0x100 ? std::string(1, static_cast<char>(unit)) : std::string("?");
#endif
}

std::string AnsiToUtf8(const std::string& bytes) {
    if (bytes.empty()) return bytes;
#ifdef _WIN32
    const int size = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (units <= 0) return std::string();
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, &wide[0], units);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, &text[0], length, nullptr, nullptr);
    return text;
#else
    // The Western stand-in: each byte is the code point of the same number.
    std::string text;
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
#endif
}

std::string GuestNameForDisplay(const std::string& name) {
    return AnsiToUtf8(DecodeCharRefs(name));
}

} // namespace channel
