/*
 * Child windows that mirror a model control. create makes the native window, enters it in a
 * handle-to-object map and subclasses it. apply pushes font, text, bounds, enabled state,
 * kind-specific state, visibility and hint onto it. Every message to the window goes through
 * subclassProcedure, which finds the object by handle and turns focus, mouse and cursor messages
 * into model calls. It also routes WM_COMMAND and WM_NOTIFY to the child that sent them, then
 * gives the subclass and finally the original procedure a turn. mirroring_ marks messages caused
 * by apply itself, so they are not fed back to the model.
 */
#include "kit/win32/ControlWindow.h"

#include "kit/Guard.h"

#include "kit/Control.h"
#include "kit/Form.h"
#include "kit/win32/Fonts.h"
#include "kit/win32/FormWindow.h"
#include "kit/win32/Win32Backend.h"
#include "kit/win32/WindowNames.h"
#include "platform/win32/WideText.h"

#include <unordered_map>

namespace kit {
namespace win32 {

namespace {

std::unordered_map<HWND, ControlWindow*>& windows() {
    // A function-local static map from handle to object, consulted on every message.
    static std::unordered_map<HWND, ControlWindow*> all;
    return all;
}

} // namespace

ControlWindow::~ControlWindow() {
    // When creating the window failed there is nothing to unregister or destroy.
    if (!window_) return;
    windows().erase(window_);
    detachName(window_);
    // The original procedure is restored before DestroyWindow, so the destroy messages go to the
    // class procedure rather than to this object while it is being torn down.
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    DestroyWindow(window_);
}

ControlWindow* ControlWindow::fromHandle(HWND window) {
    auto found = windows().find(window);
    return found == windows().end() ? nullptr : found->second;
}

void ControlWindow::create(HWND parent, int id) {
    std::wstring text = captionIsText() ? platform::toWide(control_.caption()) : std::wstring();
    // Created at 0,0 with no size, since apply right after sets the real bounds; the id travels in
    // the menu argument, which serves as a child window's id.
    window_ = CreateWindowExW(extendedStyle(), windowClass(), text.c_str(),
                              style() | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                              Win32Backend::get().moduleInstance(), nullptr);
    if (!window_) return;
    // Registered before subclassing, so the first message that reaches subclassProcedure finds its
    // object.
    windows()[window_] = this;
    attachName(window_, platform::toWide(control_.name()));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProcedure)));
    apply();
}

void ControlWindow::setLayoutBounds(const RECT& bounds) {
    layoutBounds_ = bounds;
    // The layout bounds are stored even before the window exists; the move uses bounds(), which
    // prefers a size set by code.
    RECT placed = this->bounds();
    if (window_)
        MoveWindow(window_, placed.left, placed.top, placed.right - placed.left,
                   placed.bottom - placed.top, TRUE);
}

bool ControlWindow::takeLayoutChange() {
    // Reports each change once: visibility and caption are remembered, so a second call without a
    // new change returns false.
    if (laidOutVisible_ == control_.visible() && laidOutCaption_ == control_.caption())
        return false;
    laidOutVisible_ = control_.visible();
    laidOutCaption_ = control_.caption();
    return true;
}

RECT ControlWindow::bounds() const {
    RECT face = layoutBounds_;
    // Any nonzero width or height from code replaces the whole layout rectangle.
    if (control_.width() != 0 || control_.height() != 0)
        face = RECT{control_.left(), control_.top(), control_.left() + control_.width(),
                    control_.top() + control_.height()};
    // The window rectangle is taller than the control's face by dropDownHeight().
    face.bottom += dropDownHeight();
    return face;
}

void ControlWindow::setText(const std::wstring& text) {
    int length = GetWindowTextLengthW(window_);
    std::wstring current(static_cast<size_t>(length) + 1, L'\0');
    // The buffer is one longer for the terminator and is trimmed to the length actually copied.
    current.resize(GetWindowTextW(window_, &current[0], length + 1));
    // Text is set only when it differs, so an unchanged caption is not rewritten.
    if (current != text) SetWindowTextW(window_, text.c_str());
}

void ControlWindow::apply() {
    if (!window_) return;
    // Anything the window reports while apply runs is marked as mirroring and is not passed back
    // to the model.
    mirroring_ = true;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control_)), FALSE);
    if (captionIsText()) setText(platform::toWide(control_.caption()));
    RECT placed = bounds();
    MoveWindow(window_, placed.left, placed.top, placed.right - placed.left,
               placed.bottom - placed.top, TRUE);
    EnableWindow(window_, control_.enabled());
    applyKind();
    bool wanted = shown();
    // ShowWindow is called only when the style bit differs; SW_SHOWNA shows the window without
    // activating it.
    if (wanted != ((GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE) != 0))
        ShowWindow(window_, wanted ? SW_SHOWNA : SW_HIDE);
    if (FormWindow* form = Win32Backend::get().formWindow(control_.form()))
        form->setHint(window_, control_.hint());
    mirroring_ = false;
}

bool ControlWindow::shown() const {
    return control_.visible();
}

LRESULT ControlWindow::callOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
    LRESULT result = 0;
    guarded("a control's window procedure",
            [&] { result = handleSubclassed(window, message, wParam, lParam); });
    return result;
}

LRESULT ControlWindow::handleSubclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlWindow* self = fromHandle(window);
    // A handle with no registered object gets the default procedure.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    switch (message) {
    case WM_SETFOCUS:
        // The model gets focus only when it was not moved by apply.
        if (!self->mirroring_) self->control_.setFocus();
        break;
    case WM_COMMAND:
    case WM_NOTIFY:
        // Controls inside group boxes, tab controls and pages report to them.
        if (routeChildMessage(message, wParam, lParam, result)) return result;
        break;
    case WM_MOUSEMOVE:
        if (!self->trackingMouse_) {
            TRACKMOUSEEVENT leave = {sizeof leave, TME_LEAVE, window, 0};
            // Leave tracking is requested once per entry; the flag stays set until WM_MOUSELEAVE
            // clears it.
            self->trackingMouse_ = TrackMouseEvent(&leave) != FALSE;
        }
        self->control_.mouseMove();
        break;
    case WM_MOUSELEAVE:
        self->trackingMouse_ = false;
        self->control_.mouseLeave();
        break;
    case WM_SETCURSOR:
        // Applies only when the cursor is over this window itself; returning TRUE keeps the class
        // from setting its own cursor.
        if (self->control_.handCursor() && reinterpret_cast<HWND>(wParam) == window) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    default:
        break;
    }
    // The subclass hook comes after the kit's own handling; returning true ends the message
    // without the original procedure.
    if (self->message(message, wParam, lParam, result)) return result;
    return self->callOriginal(message, wParam, lParam);
}

bool routeChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A control's WM_COMMAND carries its handle in lParam; a zero lParam is not routed.
    if (message == WM_COMMAND && lParam) {
        ControlWindow* child = ControlWindow::fromHandle(reinterpret_cast<HWND>(lParam));
        if (!child) return false;
        // A command raised while the child mirrors the model is dropped, yet the message still
        // counts as handled.
        if (!child->mirroring()) child->command(HIWORD(wParam));
        result = 0;
        return true;
    }
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        ControlWindow* child = ControlWindow::fromHandle(header.hwndFrom);
        if (!child) return false;
        // A notification raised while mirroring answers 0 without reaching the child.
        result = child->mirroring() ? 0 : child->notify(header);
        return true;
    }
    return false;
}

} // namespace win32
} // namespace kit
