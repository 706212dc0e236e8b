/*
 * Registers one window class whose procedure finds its UtilWindow through the window's user data,
 * set from the create parameter at WM_NCCREATE. Each message goes to that object's handler, and
 * whatever the handler leaves unanswered goes to DefWindowProcW. registerClass must run before any
 * UtilWindow is built, because the constructor creates its window with that class and the stored
 * instance.
 */
#include "kit/win32/UtilWindow.h"

#include "kit/Guard.h"

namespace kit {
namespace win32 {

namespace {
constexpr wchar_t kClassName[] = L"TPUtilWindow";
HINSTANCE classInstance = nullptr;
} // namespace

void UtilWindow::registerClass(HINSTANCE instance) {
    classInstance = instance;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
}

UtilWindow::UtilWindow(Handler handler) : handler_(std::move(handler)) {
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, classInstance, this);
}

UtilWindow::~UtilWindow() {
    // Clearing the pointer first sends the messages DestroyWindow still delivers to the default
    // procedure rather than to this object's handler.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK UtilWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<UtilWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    bool handled = false;
    if (self && self->handler_)
        guarded("a helper window's procedure",
                [&] { handled = self->handler_(message, wParam, lParam, result); });
    return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}

} // namespace win32
} // namespace kit
