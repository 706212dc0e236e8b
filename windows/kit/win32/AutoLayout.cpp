/*
 * Computes pixel bounds for a form's controls and hands them to their native windows. Controls
 * with a declared place are scaled from dialog units and moved or stretched by the form's growth
 * according to their anchors. Controls given a width or height by code keep those bounds. The rest
 * flow top to bottom from the margin, with consecutive push buttons sharing a row. Group boxes and
 * page controls recurse through layOut for their children, and sizeOf uses that recursion to size
 * them; layOutForm chooses declared or flowing layout and returns the client size the form needs.
 */
#include "kit/win32/AutoLayout.h"

#include "kit/Kit.h"
#include "kit/win32/ControlWindow.h"
#include "kit/win32/Fonts.h"
#include "kit/win32/PageWindows.h"
#include "kit/win32/Win32Backend.h"

#include <algorithm>

namespace kit {
namespace win32 {

namespace {

// Pixel spacing for the flowing layout: the margin around a container's contents, the gap between
// rows and between buttons, and room for a group box caption and a tab header.
constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kGroupCaption = 20;
constexpr int kTabHeader = 28;

ControlWindow* windowOf(const Control& control) {
    return dynamic_cast<ControlWindow*>(Win32Backend::get().nativeOf(control));
}

bool hasOwnBounds(const Control& control) {
    // A width or height set by code means the control has its own bounds; zero in both leaves the
    // size to the layout.
    return control.width() != 0 || control.height() != 0;
}

// Dialog units to pixels in the form's font.
RECT toPixels(const Form& form, const Place& place) {
    // A horizontal base unit spans 4 dialog units and a vertical one spans 8; with base units
    // 7x15, a place at left 8 with width 40 maps to left 14 and right 84.
    const SIZE units = dialogBaseUnits(guiFont(false, form.fontCharset()));
    return RECT{MulDiv(place.left, units.cx, 4), MulDiv(place.top, units.cy, 8),
                MulDiv(place.left + place.width, units.cx, 4),
                MulDiv(place.top + place.height, units.cy, 8)};
}

// A declared control's pixel rectangle; anchored to the right or bottom it follows the form's
// growth beyond its declared size.
RECT placedBounds(const Form& form, const Control& control, SIZE growth) {
    RECT at = toPixels(form, *control.place());
    const unsigned anchors = control.anchors();
    if (anchors & kAnchorRight) {
        // A control anchored only to the right moves by the growth, while one anchored to both
        // sides stretches: with a growth of 30, a right-only control at 100-180 moves to 130-210,
        // and a left-and-right one becomes 100-210.
        if (!(anchors & kAnchorLeft)) at.left += growth.cx;
        at.right += growth.cx;
    }
    if (anchors & kAnchorBottom) {
        if (!(anchors & kAnchorTop)) at.top += growth.cy;
        at.bottom += growth.cy;
    }
    return at;
}

// `growth`: how much the client area differs from the declared size (forms given bounds by code,
// or another client size); anchored controls follow it.
SIZE layOut(const Form& form, const Control* container, int left, int top, SIZE growth);

SIZE sizeOf(const Form& form, const Control& control, const ControlWindow& window, SIZE growth) {
    if (dynamic_cast<const GroupBox*>(&control)) {
        SIZE inner = layOut(form, &control, kMargin, kGroupCaption, growth);
        // A group box is its content width plus a margin on each side, at least 200 pixels; its
        // height adds the caption band above and a margin below.
        return SIZE{std::max<LONG>(inner.cx + 2 * kMargin, 200),
                    inner.cy + kGroupCaption + kMargin};
    }
    if (auto* pages = dynamic_cast<const PageControl*>(&control)) {
        // A page control is as large as its largest sheet plus margins, at least 200 by 60, with
        // room added for the tab header and a gap.
        SIZE largest = {200, 60};
        for (const TabSheet* sheet : pages->pages()) {
            SIZE inner = layOut(form, sheet, kMargin, kMargin, growth);
            largest.cx = std::max<LONG>(largest.cx, inner.cx + 2 * kMargin);
            largest.cy = std::max<LONG>(largest.cy, inner.cy + 2 * kMargin);
        }
        return SIZE{largest.cx + kGap, largest.cy + kTabHeader + kGap};
    }
    return window.preferredSize();
}

SIZE layOut(const Form& form, const Control* container, int left, int top, SIZE growth) {
    int y = top;
    int right = left;
    int rowX = -1; // where the next button of a row goes; -1 without a row
    int rowY = 0;
    int rowHeight = 0;
    for (const Control* control : form.controls()) {
        // Only direct, visible children of the container are placed, in the form's creation order,
        // which fixes the flow.
        if (control->parent() != container || !control->visible()) continue;
        ControlWindow* window = windowOf(*control);
        // Controls whose native side is not a ControlWindow, such as popup menus, are skipped.
        if (!window) continue;
        if (control->place()) {
            const RECT at = placedBounds(form, *control, growth);
            window->setLayoutBounds(at);
            // Group boxes' and pages' own controls are declared in their coordinates.
            if (auto* pages = dynamic_cast<const PageControl*>(control)) {
                // The page control is applied before its sheets' children are placed in sheet
                // coordinates.
                window->apply();
                for (const TabSheet* sheet : pages->pages())
                    layOut(form, sheet, 0, 0, SIZE{0, 0});
            }
            if (dynamic_cast<const GroupBox*>(control)) layOut(form, control, 0, 0, SIZE{0, 0});
            // Declared controls still push out the right edge and the row where the flow
            // continues.
            right = std::max<int>(right, at.right);
            y = std::max<int>(y, at.bottom + kGap);
            continue;
        }
        if (hasOwnBounds(*control)) {
            right = std::max(right, control->left() + control->width());
            y = std::max(y, control->top() + control->height() + kGap);
            continue;
        }
        if (dynamic_cast<const TabSheet*>(control)) continue; // placed by its page control
        SIZE size = sizeOf(form, *control, *window, growth);
        POINT at;
        bool button = dynamic_cast<const Button*>(control) != nullptr;
        // A button that follows a button joins its row; anything else starts a new row at the left
        // edge below the previous one.
        if (button && rowX >= 0) {
            at = POINT{rowX, rowY};
            rowHeight = std::max<int>(rowHeight, size.cy);
        } else {
            at = POINT{left, y};
            rowY = y;
            rowHeight = size.cy;
        }
        // Only a button leaves a row open; two 88-pixel buttons starting at x 12 go at 12 and at
        // 108 (12+88+8).
        rowX = button ? at.x + size.cx + kGap : -1;
        // y is recomputed from the row's top, so a taller button later in a row pushes the next
        // row down.
        y = rowY + rowHeight + kGap;
        window->setLayoutBounds(RECT{at.x, at.y, at.x + size.cx, at.y + size.cy});
        if (dynamic_cast<const PageControl*>(control)) window->apply(); // re-fits its pages
        right = std::max<int>(right, at.x + size.cx);
    }
    // The width runs from left to the widest right edge; the height drops the trailing gap and is
    // 0 when nothing was placed.
    return SIZE{right - left, std::max(y - kGap - top, 0)};
}

} // namespace

SIZE layOutForm(const Form& form, SIZE client) {
    const Place& declared = form.declaredClientSize();
    // With a declared client size, controls use their declared places, and growth is how far the
    // larger of the current client and the form's clientSize exceeds the design.
    if (declared.width > 0 && declared.height > 0) {
        const RECT designed = toPixels(form, declared);
        const RECT size = toPixels(form, form.clientSize());
        // With a design of 400x300 pixels and a client of 460x300, growth is 60x0, so
        // right-anchored controls shift by 60.
        const SIZE growth = {std::max<LONG>(client.cx, size.right) - designed.right,
                             std::max<LONG>(client.cy, size.bottom) - designed.bottom};
        layOut(form, nullptr, 0, 0, growth);
        // Returns the form's own clientSize in pixels, not the extent of its content.
        return SIZE{size.right, size.bottom};
    }
    SIZE content = layOut(form, nullptr, kMargin, kMargin, SIZE{0, 0});
    // Flowing layout: the content plus margins, at least 240 pixels wide.
    return SIZE{std::max<LONG>(content.cx + 2 * kMargin, 240), content.cy + 2 * kMargin};
}

} // namespace win32
} // namespace kit
