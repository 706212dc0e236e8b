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
    return length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string("?");
#else
    // Elsewhere the Western code page stands in: its upper half matches the first 256 units.
    return unit < 0x100 ? std::string(1, static_cast<char>(unit)) : std::string("?");
#endif
}

} // namespace channel
