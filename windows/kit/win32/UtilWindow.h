#pragma once
// A hidden top-level window of the UI thread, of the window class "TPUtilWindow", that hands
// its messages to a handler. It is top-level (not message-only) so that broadcasts such as
// "TaskbarCreated" reach it.
#include <windows.h>

#include <functional>

namespace kit {
namespace win32 {

class UtilWindow {
  public:
    // True when the handler answered the message (with `result`).
    using Handler = std::function<bool(UINT message, WPARAM, LPARAM, LRESULT& result)>;

    static void registerClass(HINSTANCE instance);

    explicit UtilWindow(Handler handler);
    ~UtilWindow();
    UtilWindow(const UtilWindow&) = delete;
    UtilWindow& operator=(const UtilWindow&) = delete;

    HWND handle() const { return window_; }

  private:
    static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM);

    Handler handler_;
    HWND window_;
};

} // namespace win32
} // namespace kit
