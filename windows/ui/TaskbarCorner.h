#pragma once
// Where the site survey window, the connecting notice and the guest pop-ups open: in the corner
// of the screen next to the taskbar.
#include "platform/hostnet/Taskbar.h"

namespace ui {

struct ScreenOrigin {
    int top = 0;
    int left = 0;
};

// A window of the given size beside the taskbar. A taskbar thinner than 16 pixels (auto-hidden)
// keeps the window 15 pixels from the screen edge instead.
ScreenOrigin besideTaskbar(const platform::TaskbarPosition& taskbar, int width, int height);

// When the shell cannot say where the taskbar is: the bottom right corner of the work area.
ScreenOrigin atWorkAreaCorner(const platform::ScreenRect& workArea, int width, int height);

} // namespace ui
