#include "platform/win32/Win32DebugOutput.h"

#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform {

// Debuggers on the systems the utility supports take ANSI text (the wide call converts to the
// code page itself), and Wine shows only the ANSI call on its debug channel.
void Win32DebugOutput::writeLine(const std::string& text) {
    const std::wstring wide = toWide(text);
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], size, nullptr, nullptr);
    OutputDebugStringA(ansi.c_str());
}

} // namespace platform
