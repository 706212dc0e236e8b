/*
 * Checks the origins that put a notice window beside the taskbar. besideTaskbar places one window,
 * stackedBesideTaskbar places the n-th of several, and atWorkAreaCorner is used when no taskbar
 * position is known. Each table row gives a taskbar edge with its rectangle and the expected top
 * and left, and the loops name a failing row by its text.
 */
#include "ui/notices/TaskbarCorner.h"

#include <gtest/gtest.h>

namespace {

using platform::TaskbarEdge;

struct Case {
    const char* what;
    platform::TaskbarPosition taskbar;
    int top;
    int left;
};

// A 1024x768 screen and a 300x200 window.
const Case kCases[] = {
    {"bottom", {TaskbarEdge::Bottom, {0, 738, 1024, 768}}, 538, 709},
    {"top", {TaskbarEdge::Top, {0, 0, 1024, 30}}, 30, 709},
    {"top, auto-hidden", {TaskbarEdge::Top, {0, 0, 1024, 2}}, 15, 709},
    {"left", {TaskbarEdge::Left, {0, 0, 60, 768}}, 568, 60},
    {"left, auto-hidden", {TaskbarEdge::Left, {0, 0, 2, 768}}, 568, 15},
    {"right", {TaskbarEdge::Right, {964, 0, 1024, 768}}, 568, 664},
    {"right, auto-hidden", {TaskbarEdge::Right, {1022, 0, 1024, 768}}, 568, 709},
};

// From the table, a bottom taskbar at y 738 gives top 738 - 200 = 538 and left 1024 - 300 - 15 =
// 709. A 2-pixel auto-hidden top or left taskbar gives 15 instead of its own size. An auto-hidden
// right one gives the same 709 as a bottom taskbar.
TEST(TaskbarCorner, OpensInTheCornerNextToEachTaskbarEdge) {
    for (const Case& c : kCases) {
        const ui::ScreenOrigin origin = ui::besideTaskbar(c.taskbar, 300, 200);
        EXPECT_EQ(origin.top, c.top) << c.what;
        EXPECT_EQ(origin.left, c.left) << c.what;
    }
}

struct StackCase {
    const char* what;
    platform::TaskbarPosition taskbar;
    int position;
    int top;
    int left;
};

// A 1024x768 screen and 300x100 windows.
const StackCase kStackCases[] = {
    {"bottom, first", {TaskbarEdge::Bottom, {0, 738, 1024, 768}}, 1, 638, 709},
    {"bottom, second", {TaskbarEdge::Bottom, {0, 738, 1024, 768}}, 2, 538, 709},
    {"bottom, fifth", {TaskbarEdge::Bottom, {0, 738, 1024, 768}}, 5, 238, 709},
    {"bottom, sixth takes the first's place",
     {TaskbarEdge::Bottom, {0, 738, 1024, 768}},
     6,
     638,
     709},
    {"left, second", {TaskbarEdge::Left, {0, 0, 60, 768}}, 2, 568, 60},
    {"left, auto-hidden, third", {TaskbarEdge::Left, {0, 0, 2, 768}}, 3, 468, 15},
    {"right, second", {TaskbarEdge::Right, {964, 0, 1024, 768}}, 2, 568, 664},
    {"right, sixth", {TaskbarEdge::Right, {964, 0, 1024, 768}}, 6, 668, 664},
    {"top, first", {TaskbarEdge::Top, {0, 0, 1024, 30}}, 1, 30, 724},
    {"top, second goes left", {TaskbarEdge::Top, {0, 0, 1024, 30}}, 2, 30, 424},
    {"top, fifth takes the first's place", {TaskbarEdge::Top, {0, 0, 1024, 30}}, 5, 30, 724},
    {"top, auto-hidden, second", {TaskbarEdge::Top, {0, 0, 1024, 2}}, 2, 15, 424},
};

// On a bottom taskbar, each position rises by one 100-pixel height: 638, then 538, down to 238 for
// the fifth, and the sixth is back at 638. Along a top taskbar, positions move left by one width
// from 724, so the second is at 424 and the fifth is back at 724.
TEST(TaskbarCorner, StackedWindowsGoUpwardsOrAlongATopTaskbarAndWrapToTheFirstPlace) {
    for (const StackCase& c : kStackCases) {
        const ui::ScreenOrigin origin = ui::stackedBesideTaskbar(c.taskbar, 300, 100, c.position);
        EXPECT_EQ(origin.top, c.top) << c.what;
        EXPECT_EQ(origin.left, c.left) << c.what;
    }
}

// A work area ending at 738 gives top 738 - 200 = 538, with the same 15-pixel gap on the right as
// beside a bottom taskbar.
TEST(TaskbarCorner, WithoutTaskbarOpensAtTheWorkAreaCorner) {
    const ui::ScreenOrigin origin = ui::atWorkAreaCorner({0, 0, 1024, 738}, 300, 200);
    EXPECT_EQ(origin.top, 538);
    EXPECT_EQ(origin.left, 709);
}

} // namespace
