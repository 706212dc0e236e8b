#include "kit/win32/PopupMenuTracking.h"

#include "kit/MenuItem.h"
#include "kit/PopupMenu.h"
#include "platform/win32/WideText.h"

#include <vector>

namespace kit {
namespace win32 {

namespace {

// Command ids are positions in `entries` plus one (0 means nothing picked).
HMENU buildMenu(const MenuItem& parent, std::vector<MenuItem*>& entries) {
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < parent.count(); ++i) {
        MenuItem& item = parent.item(i);
        if (!item.visible()) continue;
        if (item.caption() == "-") {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = platform::toWide(item.caption());
        UINT flags = MF_STRING | (item.enabled() ? MF_ENABLED : MF_GRAYED) |
                     (item.checked() ? MF_CHECKED : MF_UNCHECKED);
        if (item.count() > 0) {
            AppendMenuW(menu, flags | MF_POPUP,
                        reinterpret_cast<UINT_PTR>(buildMenu(item, entries)), caption.c_str());
            continue;
        }
        entries.push_back(&item);
        AppendMenuW(menu, flags, entries.size(), caption.c_str());
    }
    return menu;
}

// Timers keep running while the menu is open and may rebuild it: only an entry still in the
// menu counts.
bool contains(const MenuItem& parent, const MenuItem* wanted) {
    for (int i = 0; i < parent.count(); ++i)
        if (&parent.item(i) == wanted || contains(parent.item(i), wanted)) return true;
    return false;
}

} // namespace

MenuItem* trackPopupMenu(PopupMenu& menu, int x, int y, HWND owner) {
    std::vector<MenuItem*> entries;
    HMENU native = buildMenu(menu.items(), entries);
    SetForegroundWindow(owner);
    auto picked = static_cast<size_t>(TrackPopupMenuEx(
        native, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, owner, nullptr));
    // Lets the menu close properly when the user clicks elsewhere next time.
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(native);
    if (picked == 0 || picked > entries.size()) return nullptr;
    MenuItem* item = entries[picked - 1];
    return contains(menu.items(), item) ? item : nullptr;
}

} // namespace win32
} // namespace kit
