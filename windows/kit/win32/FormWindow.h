#pragma once
// A form shown as a top-level window whose window class is the form's class name, so that
// other programs (and tests) find it by that name.
#include "kit/win32/Win32Kit.h"

#include <map>
#include <string>

namespace kit {
namespace win32 {

class FormWindow {
  public:
    // `owner` keeps the window off the taskbar; the main form has none and is a tool window.
    FormWindow(Form& form, HWND owner);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    static FormWindow* fromHandle(HWND window);

    HWND handle() const { return window_; }
    Form& form() const { return form_; }
    void setHook(MessageHook hook) { hook_ = std::move(hook); }

    // True once after the form's character set changed: its controls need their fonts again.
    bool takeCharsetChange();
    // Caption and bounds; a form without bounds of its own gets the size its automatic layout
    // needs, centred on the screen.
    void apply();
    void layOut();
    void setHint(HWND control, const std::string& hint);

  private:
    static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    Form& form_;
    HWND window_ = nullptr;
    int appliedCharset_ = 0;
    HWND tooltip_ = nullptr;
    MessageHook hook_;
    SIZE content_ = {0, 0};
    std::map<HWND, std::string> hints_;
};

} // namespace win32
} // namespace kit
