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

// The `position`th (from 1) of a stack of equal windows beside the taskbar: upwards from a
// bottom, left or right taskbar, leftwards along a top one. Past the stack's room (five
// windows, four along the top) a window takes the first one's place.
ScreenOrigin stackedBesideTaskbar(const platform::TaskbarPosition& taskbar, int width, int height,
                                  int position);

// When the shell cannot say where the taskbar is: the bottom right corner of the work area.
ScreenOrigin atWorkAreaCorner(const platform::ScreenRect& workArea, int width, int height);

} // namespace ui
