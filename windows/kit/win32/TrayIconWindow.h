#pragma once
// The notification-area icon. Its messages arrive at a hidden helper window, which also hears
// "TaskbarCreated" and then adds the icon again (the taskbar lost it when it restarted).
#include "kit/win32/Native.h"
#include "kit/win32/UtilWindow.h"

#include <shellapi.h>

namespace kit {

class TrayIcon;

namespace win32 {

class TrayIconWindow : public Native {
  public:
    explicit TrayIconWindow(TrayIcon& icon);
    ~TrayIconWindow() override;

    void apply() override;
    void showBalloon();

  private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam);
    NOTIFYICONDATAW data(UINT flags) const;

    TrayIcon& icon_;
    UINT taskbarCreated_;
    bool added_ = false;
    UtilWindow window_;
};

} // namespace win32
} // namespace kit
