#pragma once
// Shows a model popup menu as a native menu and waits until the user picks an entry or
// dismisses it.
#include <windows.h>

namespace kit {

class MenuItem;
class PopupMenu;

namespace win32 {

// The entry picked, or null. Runs a native modal loop; `owner` gets the foreground first so
// that a click elsewhere closes the menu.
MenuItem* trackPopupMenu(PopupMenu& menu, int x, int y, HWND owner);

} // namespace win32
} // namespace kit
