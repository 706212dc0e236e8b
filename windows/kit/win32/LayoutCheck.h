#pragma once
// The layout check of the end-to-end runs. A form that receives the registered message
// "KitLayoutCheck" measures every shown control: its text in its own font against its box
// (wrapped where the control wraps), its box against its parent, and whether Tab reaches it.
// It appends one line per finding ("FORM<tab>CONTROL<tab>what"), then "FORM<tab>-<tab>checked
// N controls at LEFT TOP RIGHT BOTTOM" (the window's place on the screen), to the file named by
// the environment variable KIT_LAYOUT_CHECK; without that variable the message does nothing.
#include <windows.h>

namespace kit {
namespace win32 {

UINT layoutCheckMessage();
// Answers the message for a form's top-level window: the number of findings.
LRESULT checkLayout(HWND form);

} // namespace win32
} // namespace kit
