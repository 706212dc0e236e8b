#pragma once
// The two fonts every control uses: the system's message font, normal and bold, with the
// default character set so that the system's code page decides the glyphs.
#include <windows.h>

namespace kit {
namespace win32 {

HFONT guiFont(bool bold);

} // namespace win32
} // namespace kit
