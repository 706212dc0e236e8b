/*
 * Labels and pictures as STATIC windows: a label's preferred size is its caption's height when
 * wrapped at a fixed width in its own font, and a picture shows the backend's icon for the model's
 * image index. SS_NOTIFY makes both report clicks, which go to the model's click.
 */
#include "kit/win32/StaticWindows.h"

#include "kit/Label.h"
#include "kit/Picture.h"
#include "kit/win32/Fonts.h"
#include "kit/win32/Win32Backend.h"
#include "platform/win32/WideText.h"

namespace kit {
namespace win32 {

namespace {
constexpr int kLabelWidth = 360;
} // namespace

LabelWindow::LabelWindow(Label& label) : ControlWindow(label) {}

SIZE LabelWindow::preferredSize() const {
    std::wstring text = platform::toWide(control().caption());
    // An empty caption is measured as one space so the label keeps one line's height instead of
    // zero.
    if (text.empty()) text = L" ";
    HDC context = GetDC(handle());
    HGDIOBJ old = SelectObject(context, fontOf(control()));
    RECT area = {0, 0, kLabelWidth, 0};
    // DT_CALCRECT keeps the width at 360 and moves the bottom down to the wrapped height: text
    // that wraps to three 16-pixel lines gives 48.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(context, old);
    ReleaseDC(handle(), context);
    return SIZE{kLabelWidth, area.bottom - area.top};
}

void LabelWindow::command(WORD code) {
    if (code == STN_CLICKED) control().click();
}

PictureWindow::PictureWindow(Picture& picture) : ControlWindow(picture), picture_(picture) {}

void PictureWindow::command(WORD code) {
    if (code == STN_CLICKED) control().click();
}

void PictureWindow::applyKind() {
    HICON icon = Win32Backend::get().icon(picture_, picture_.imageIndex());
    SendMessageW(handle(), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

} // namespace win32
} // namespace kit
