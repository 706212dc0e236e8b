#pragma once
// The native side of one model control: a real window, or a tray icon or menu with none.
#include <windows.h>

namespace kit {
namespace win32 {

class Native {
  public:
    virtual ~Native() = default;
    // Mirrors the model's state into the native side.
    virtual void apply() = 0;
    // The control's window; null for controls without one.
    virtual HWND handle() const { return nullptr; }
};

} // namespace win32
} // namespace kit
