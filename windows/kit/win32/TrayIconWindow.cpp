/*
 * Keeps a notification-area icon in step with a TrayIcon model through Shell_NotifyIconW, using
 * window_ as the hidden target of the shell's callbacks. apply adds, modifies or deletes the icon
 * from the model's visibility and added_, which records whether the shell holds it; the destructor
 * removes it. Mouse and balloon events arrive as kCallbackMessage with the event in lParam and go
 * to the model, and when the taskbar is recreated the icon is added again.
 */
#include "kit/win32/TrayIconWindow.h"

#include "kit/PopupMenu.h"
#include "kit/TrayIcon.h"
#include "kit/win32/Win32Backend.h"
#include "platform/win32/WideText.h"

#include <algorithm>

namespace kit {
namespace win32 {

namespace {

constexpr UINT kCallbackMessage = WM_APP + 1;

template <size_t N> void copyText(wchar_t (&target)[N], const std::string& text) {
    std::wstring wide = platform::toWide(text);
    // Text is cut to N - 1 characters and terminated: szTip, with 128 slots, takes at most 127.
    size_t length = std::min(wide.size(), N - 1);
    std::copy(wide.begin(), wide.begin() + length, target);
    target[length] = L'\0';
}

DWORD balloonFlags(BalloonIcon icon) {
    switch (icon) {
    case BalloonIcon::Info:
        return NIIF_INFO;
    case BalloonIcon::Warning:
        return NIIF_WARNING;
    case BalloonIcon::Error:
        return NIIF_ERROR;
    case BalloonIcon::None:
        break;
    }
    return NIIF_NONE;
}

} // namespace

TrayIconWindow::TrayIconWindow(TrayIcon& icon)
    : icon_(icon), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")),
      window_([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
          result = 0;
          return handle(message, wParam, lParam);
      }) {
    apply();
}

TrayIconWindow::~TrayIconWindow() {
    if (!added_) return;
    // A deletion needs only the window and id from data(0).
    NOTIFYICONDATAW removal = data(0);
    Shell_NotifyIconW(NIM_DELETE, &removal);
}

NOTIFYICONDATAW TrayIconWindow::data(UINT flags) const {
    // The XP layout: balloons but no later members, so every Windows version accepts it.
    NOTIFYICONDATAW notify = {};
    notify.cbSize = NOTIFYICONDATAW_V2_SIZE;
    notify.hWnd = window_.handle();
    // The window handle and id 1 together name the icon in every call.
    notify.uID = 1;
    notify.uFlags = flags;
    notify.uCallbackMessage = kCallbackMessage;
    notify.hIcon = Win32Backend::get().icon(icon_, icon_.iconIndex());
    copyText(notify.szTip, icon_.hint());
    return notify;
}

void TrayIconWindow::apply() {
    if (!icon_.visible()) {
        if (added_) {
            NOTIFYICONDATAW removal = data(0);
            Shell_NotifyIconW(NIM_DELETE, &removal);
            added_ = false;
        }
        return;
    }
    NOTIFYICONDATAW notify = data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    if (added_) {
        Shell_NotifyIconW(NIM_MODIFY, &notify);
        return;
    }
    // added_ records only a successful add, so a failed one is tried again as an add on the next
    // apply.
    added_ = Shell_NotifyIconW(NIM_ADD, &notify) != FALSE;
}

void TrayIconWindow::showBalloon() {
    if (!added_) return;
    const Balloon& balloon = icon_.lastBalloon();
    NOTIFYICONDATAW notify = data(NIF_INFO);
    copyText(notify.szInfoTitle, balloon.title);
    copyText(notify.szInfo, balloon.text);
    notify.dwInfoFlags = balloonFlags(balloon.icon);
    // Ten seconds, in milliseconds.
    notify.uTimeout = 10000;
    Shell_NotifyIconW(NIM_MODIFY, &notify);
}

bool TrayIconWindow::handle(UINT message, WPARAM, LPARAM lParam) {
    if (message == taskbarCreated_) {
        // The new taskbar holds no icon, so apply must add it again rather than modify it.
        added_ = false;
        apply();
        return true;
    }
    if (message != kCallbackMessage) return false;
    switch (static_cast<UINT>(lParam)) {
    case WM_LBUTTONUP:
        icon_.click();
        break;
    case WM_LBUTTONDBLCLK:
        icon_.dblClick();
        break;
    case WM_RBUTTONUP: {
        POINT at;
        // The callback carries no position, so the menu opens at the cursor.
        GetCursorPos(&at);
        icon_.rightClick(at.x, at.y);
        break;
    }
    case NIN_BALLOONUSERCLICK:
        icon_.balloonClick();
        break;
    default:
        break;
    }
    // Every callback message counts as handled, even an event that is ignored.
    return true;
}

} // namespace win32
} // namespace kit
