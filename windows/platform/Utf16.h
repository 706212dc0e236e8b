#pragma once
// Text is UTF-8 inside the program and UTF-16 wherever it meets the system.
#include <string>

namespace platform {

// Invalid input sequences become U+FFFD rather than being dropped silently.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

} // namespace platform
