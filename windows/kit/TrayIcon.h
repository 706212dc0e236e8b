#pragma once
// The notification-area icon with its hint, its balloon and its popup menu.
#include "kit/Control.h"

#include <functional>
#include <string>

namespace kit {

class PopupMenu;

enum class BalloonIcon { None, Info, Warning, Error };

struct Balloon {
    std::string title;
    std::string text;
    BalloonIcon icon = BalloonIcon::None;
};

class TrayIcon : public Control {
  public:
    // Hidden until shown: an icon appears only when the program asks for it.
    TrayIcon(Form& form, std::string name);

    int iconIndex() const { return iconIndex_; }
    void setIconIndex(int index);
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

    void showBalloon(const std::string& title, const std::string& text, BalloonIcon icon);
    // The balloon shown last, and how many were shown.
    const Balloon& lastBalloon() const { return lastBalloon_; }
    int balloonCount() const { return balloonCount_; }

    // User entry points. A right click opens the popup menu at the given point.
    void dblClick();
    void rightClick(int x, int y);
    void balloonClick();

    std::function<void()> onDblClick;
    std::function<void()> onBalloonClick;

  private:
    int iconIndex_ = 0;
    PopupMenu* popupMenu_ = nullptr;
    Balloon lastBalloon_;
    int balloonCount_ = 0;
};

} // namespace kit
