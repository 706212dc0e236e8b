/*
 * Converts text between single UTF-16 units, the system ANSI code page and UTF-8 using the Windows
 * conversion calls. On other builds, ANSI bytes are treated as the first 256 code points.
 */
#include "channel/AnsiCodePage.h"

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
    // Eight bytes leave room for a multibyte character. A unit that the conversion cannot produce
    // gives "?".
    return length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string("?");
#else
    // Elsewhere the Western code page stands in: its upper half matches the first 256 units.
    return unit < 0x100 ? std::string(1, static_cast<char>(unit)) : std::string("?");
#endif
}

std::string AnsiToUtf8(const std::string& bytes) {
#ifdef _WIN32
    // Empty input is returned as it is, because a zero length would make the size query fail.
    if (bytes.empty()) return bytes;
    const int size = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    // A failed size query gives "?" rather than an empty string.
    if (units <= 0) return "?";
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, &wide[0], units);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, &utf8[0], length, nullptr, nullptr);
    return utf8;
#else
    std::string utf8;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Each byte of 0x80 or above becomes two UTF-8 bytes. For example, 0xE9 gives 0xC3
            // 0xA9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
#endif
}

} // namespace channel
