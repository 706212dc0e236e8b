#pragma once
// Router texts are bytes in the system's ANSI code page.
#include <string>

namespace channel {

// The bytes of one UTF-16 unit in the ANSI code page ("?" when it has none).
std::string Utf16UnitToAnsi(char16_t unit);
// ANSI code page bytes as UTF-8, for display.
std::string AnsiToUtf8(const std::string& bytes);

} // namespace channel
