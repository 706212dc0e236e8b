/*
 * Stores the tray icon's index and its balloon history, and passes user actions on to the handlers
 * or to the attached popup menu.
 */
#include "kit/TrayIcon.h"

#include "kit/Backend.h"
#include "kit/PopupMenu.h"

namespace kit {

TrayIcon::TrayIcon(Form& form, std::string name) : Control(form, std::move(name)) {
    // Starting hidden means no icon appears until the program calls setVisible(true).
    setVisible(false);
}

void TrayIcon::setIconIndex(int index) {
    if (iconIndex_ == index) return;
    iconIndex_ = index;
    changed();
}

void TrayIcon::showBalloon(const std::string& title, const std::string& text, BalloonIcon icon) {
    lastBalloon_ = Balloon{title, text, icon};
    // Counts each call, so repeated identical balloons can still be told apart by the count.
    ++balloonCount_;
    backend().balloonShown(*this);
}

void TrayIcon::dblClick() {
    if (onDblClick) onDblClick();
}

void TrayIcon::rightClick(int x, int y) {
    // Without a popup menu a right click does nothing; popupMenu_ does not own the menu.
    if (popupMenu_) popupMenu_->popup(x, y);
}

void TrayIcon::balloonClick() {
    if (onBalloonClick) onBalloonClick();
}

} // namespace kit
