/*
 * Converts between UTF-8 and Windows wide strings through the shared UTF-16 helpers, copying each
 * code unit between char16_t and wchar_t.
 */
#pragma once
// UTF-8 <-> the system's wide strings (UTF-16 on Windows).
#include "platform/Utf16.h"

#include <string>

namespace platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16");

inline std::wstring toWide(const std::string& text) {
    std::u16string utf16 = utf8ToUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

// length counts wide characters, so text need not end in a null.
inline std::string fromWide(const wchar_t* text, std::size_t length) {
    return utf16ToUtf8(std::u16string(text, text + length));
}

inline std::string fromWide(const std::wstring& text) {
    return fromWide(text.data(), text.size());
}

} // namespace platform
