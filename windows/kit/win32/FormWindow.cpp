/*
 * Owns the top-level window of one form. It registers a window class named after the form once per
 * name and creates the window with the FormWindow as its creation parameter. That pointer is kept
 * in GWLP_USERDATA so the static procedure can reach handleMessage. apply() writes the caption,
 * topmost state and bounds. layOut() runs the automatic layout; when the content size changes it
 * calls apply(), so an unsized form fits its content, and then lays out again in the new client
 * area. The tooltip window is made on first use, and hints are keyed by the control's window.
 */
#include "kit/win32/FormWindow.h"

#include "kit/Form.h"
#include "kit/Guard.h"
#include "kit/win32/AutoLayout.h"
#include "kit/win32/ControlWindow.h"
#include "kit/win32/LayoutCheck.h"
#include "kit/win32/Win32Backend.h"
#include "kit/win32/WindowNames.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <set>

namespace kit {
namespace win32 {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

void registerFormClass(const std::wstring& name, WNDPROC procedure) {
    static std::set<std::wstring> registered;
    // insert fails for a name already seen, so each class is registered at most once per run,
    // however many forms share it.
    if (!registered.insert(name).second) return;
    Win32Backend& backend = Win32Backend::get();
    WNDCLASSW windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = backend.moduleInstance();
    windowClass.hIcon = backend.applicationIcon();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name.c_str();
    RegisterClassW(&windowClass);
}

} // namespace

FormWindow::FormWindow(Form& form, HWND owner) : form_(form) {
    std::wstring className = platform::toWide(form.className());
    registerFormClass(className, procedure);
    // WS_EX_CONTROLPARENT lets Tab and dialog navigation reach the controls nested inside child
    // windows.
    DWORD extended = WS_EX_CONTROLPARENT | (owner ? 0 : WS_EX_TOOLWINDOW);
    std::wstring caption = platform::toWide(form.caption());
    window_ = CreateWindowExW(extended, className.c_str(), caption.c_str(), kStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, 320, 200, owner, nullptr,
                              Win32Backend::get().moduleInstance(), this);
    attachName(window_, className);
}

FormWindow::~FormWindow() {
    detachName(window_);
    // Clearing the pointer first sends the messages that DestroyWindow raises to DefWindowProcW
    // rather than to this object while it is torn down.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

FormWindow* FormWindow::fromHandle(HWND window) {
    // Only windows whose class uses this procedure carry a FormWindow in GWLP_USERDATA; any other
    // window gives nullptr.
    if (!window || GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(procedure))
        return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormWindow::apply() {
    SetWindowTextW(window_, platform::toWide(form_.caption()).c_str());
    // Has no effect on a window that already is (or is not) topmost.
    SetWindowPos(window_, form_.stayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // When both sides are positive and the form is not centred, the model's rectangle is used
    // exactly as given.
    const bool sized = form_.width() > 0 && form_.height() > 0;
    if (sized && !form_.screenCentre()) {
        SetWindowPos(window_, nullptr, form_.left(), form_.top(), form_.width(), form_.height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    int width = form_.width();
    int height = form_.height();
    // With no size of its own, the window takes the content size from the last layOut, plus the
    // frame and caption that AdjustWindowRectEx adds for this style.
    if (!sized) {
        RECT outer = {0, 0, content_.cx, content_.cy};
        AdjustWindowRectEx(&outer, kStyle, FALSE, GetWindowLongW(window_, GWL_EXSTYLE));
        width = outer.right - outer.left;
        height = outer.bottom - outer.top;
    }
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Unless the form has a position of its own, it is centred in the work area: a 400-pixel-wide
    // window in a work area from 0 to 1920 gets left 760.
    const int left =
        form_.positioned() ? form_.left() : work.left + (work.right - work.left - width) / 2;
    const int top =
        form_.positioned() ? form_.top() : work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FormWindow::takeCharsetChange() {
    // appliedCharset_ starts at 0, so a form whose character set stays 0 never reports a change.
    if (appliedCharset_ == form_.fontCharset()) return false;
    appliedCharset_ = form_.fontCharset();
    return true;
}

void FormWindow::layOut() {
    RECT client = {};
    GetClientRect(window_, &client);
    SIZE content = layOutForm(form_, SIZE{client.right, client.bottom});
    // content_ holds the last size. When the content is unchanged, the resize and the second pass
    // are skipped; this includes a first layout that gives 0 by 0.
    if (content.cx == content_.cx && content.cy == content_.cy) return;
    content_ = content;
    apply();
    // Controls anchored right or bottom follow the size the window has now.
    GetClientRect(window_, &client);
    layOutForm(form_, SIZE{client.right, client.bottom});
}

void FormWindow::setHint(HWND control, const std::string& hint) {
    auto known = hints_.find(control);
    // Nothing happens when the hint equals the stored one, or when a control with no entry gets an
    // empty hint.
    if (known == hints_.end() ? hint.empty() : known->second == hint) return;
    if (!tooltip_)
        tooltip_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0,
                            0, 0, window_, nullptr, Win32Backend::get().moduleInstance(), nullptr);
    std::wstring text = platform::toWide(hint);
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // understood by every common controls version
    // TTF_IDISHWND makes uId the control's window, and TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = &text[0];
    // Deleting and then adding replaces an earlier text; an empty hint only deletes. The empty
    // hint is still stored, so repeating it does nothing.
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!hint.empty()) SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    hints_[control] = hint;
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the this pointer passed to CreateWindowExW. Messages that come before it
    // find no pointer and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window; // before CreateWindowExW returns: messages arrive already
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    guarded("a form's window procedure",
            [&] { result = self->handleMessage(message, wParam, lParam); });
    return result;
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    intptr_t hooked = 0;
    // The order matters. A hook set through setHook sees each message first and may answer it.
    // Next, WM_COMMAND and WM_NOTIFY go to their ControlWindow. Then the layout check message is
    // served. Only after that does the form itself handle the message.
    if (hook_ && hook_(message, wParam, lParam, hooked)) return hooked;
    LRESULT result = 0;
    if (routeChildMessage(message, wParam, lParam, result)) return result;
    if (message == layoutCheckMessage()) return checkLayout(window_);
    Win32Backend& backend = Win32Backend::get();
    switch (message) {
    case WM_CLOSE:
        // Returning without DefWindowProcW keeps the window alive; the model's close decides what
        // happens next.
        form_.close();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // The model is told, and the message still goes on to DefWindowProcW.
        form_.mouseDown();
        break;
    case WM_SETCURSOR:
        // The wait cursor is used only over the client area, so the frame edges keep their resize
        // cursors.
        if (backend.busy() && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        }
        break;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        // Sizing, moving and menus run their own message loops; the backend is told when each one
        // starts and ends.
        backend.enterNativeLoop();
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        backend.leaveNativeLoop();
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace win32
} // namespace kit
