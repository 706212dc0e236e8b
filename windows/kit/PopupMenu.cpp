/*
 * Opens, closes and picks from a context menu, telling the backend when it is shown or closed.
 */
#include "kit/PopupMenu.h"

#include "kit/Backend.h"

namespace kit {

PopupMenu::~PopupMenu() {
    items_.clear();
}

void PopupMenu::popup(int x, int y) {
    if (onPopup) onPopup();
    open_ = true;
    backend().popupShown(*this, x, y);
}

void PopupMenu::closePopup() {
    if (!open_) return;
    open_ = false;
    backend().popupClosed(*this);
}

bool PopupMenu::pick(MenuItem& item) {
    // An entry counts only when it and every entry above it, up to the root, are visible and
    // enabled; an entry outside this menu reaches a null parent and is refused.
    if (!open_ || !item.visible() || !item.enabled()) return false;
    for (MenuItem* up = item.parent(); up != &items_; up = up->parent())
        if (!up || !up->visible() || !up->enabled()) return false;
    // The menu is closed before click, so onClick already sees it closed.
    closePopup();
    return item.click();
}

} // namespace kit
