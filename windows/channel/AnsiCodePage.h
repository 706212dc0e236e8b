#pragma once
// Router texts are bytes in the system's ANSI code page.
#include <string>

namespace channel {

// The bytes of one UTF-16 unit in the ANSI code page ("?" when it has none).
std::string Utf16UnitToAnsi(char16_t unit);
// Router text (bytes in the ANSI code page) as the UTF-8 that controls show.
std::string AnsiToUtf8(const std::string& bytes);
// A guest name as the router sends it: character references decoded, then shown as UTF-8.
std::string GuestNameForDisplay(const std::string& name);

} // namespace channel
