/*
 * Works out the top-left corner for a pop-up of the given size: beside the taskbar for one pop-up
 * or a stack of them, or at the work area's corner.
 */
#include "ui/notices/TaskbarCorner.h"

namespace ui {

namespace {
constexpr int kMargin = 15;
constexpr int kThin = 16;
constexpr int kStackedUpwards = 5;
constexpr int kStackedAlongTop = 4;
} // namespace

ScreenOrigin besideTaskbar(const platform::TaskbarPosition& taskbar, int width, int height) {
    const platform::ScreenRect& r = taskbar.rect;
    const int breadth = r.right - r.left;
    switch (taskbar.edge) {
    case platform::TaskbarEdge::Left:
        // A taskbar thinner than 16 gets the 15 margin as the gap instead of its own breadth.
        return {r.bottom - height, breadth < kThin ? r.left + kMargin : r.left + breadth};
    case platform::TaskbarEdge::Top:
        return {r.bottom - r.top < kThin ? r.top + kMargin : r.bottom, r.right - width - kMargin};
    case platform::TaskbarEdge::Right:
        return {r.bottom - height,
                breadth < kThin ? r.right - width - kMargin : r.right - width - breadth};
    case platform::TaskbarEdge::Bottom:
        break;
    }
    // Bottom, and any other edge value, puts the pop-up just above the taskbar, 15 in from its
    // right end.
    return {r.top - height, r.right - width - kMargin};
}

ScreenOrigin stackedBesideTaskbar(const platform::TaskbarPosition& taskbar, int width, int height,
                                  int position) {
    ScreenOrigin origin = besideTaskbar(taskbar, width, height);
    if (taskbar.edge == platform::TaskbarEdge::Top) {
        const int along = position > kStackedAlongTop ? 1 : position;
        origin.left = taskbar.rect.right - width * along;
        return origin;
    }
    // Slots past 5 go back to the first. Position 3 with height 100 moves up 200. On a top
    // taskbar, position 2 with width 200 sits 400 left of its right end, and slots past 4 go back.
    const int above = position > kStackedUpwards ? 1 : position;
    origin.top -= height * (above - 1);
    return origin;
}

ScreenOrigin atWorkAreaCorner(const platform::ScreenRect& workArea, int width, int height) {
    return {workArea.bottom - height, workArea.right - width - kMargin};
}

} // namespace ui
