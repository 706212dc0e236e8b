#pragma once
// The fonts controls use: the system's message font, normal and bold, in the character set of
// the form's language (0: the default, so that the system's code page decides the glyphs).
#include <windows.h>

namespace kit {
class Control;
namespace win32 {

HFONT guiFont(bool bold, int charset);
// The font of `control`, from its boldness and its form's character set.
HFONT fontOf(const Control& control);
// Pixels per dialog unit of `font`, times 4 across and times 8 down: the average character's
// width and height.
SIZE dialogBaseUnits(HFONT font);

} // namespace win32
} // namespace kit
