#pragma once
// A context menu: a root entry whose sub-entries are the menu. popup() runs onPopup (the last
// chance to adjust entries) and hands the menu to the backend, which keeps it open until an
// entry is picked or closePopup() is called.
#include "kit/Control.h"
#include "kit/MenuItem.h"

#include <functional>

namespace kit {

class PopupMenu : public Control {
  public:
    using Control::Control;
    ~PopupMenu() override;

    MenuItem& items() { return items_; }
    const MenuItem& items() const { return items_; }

    void popup(int x, int y);
    bool isOpen() const { return open_; }
    void closePopup();
    // The user picks an entry of the open menu: the menu closes, then the entry's onClick runs.
    bool pick(MenuItem& item);

    std::function<void()> onPopup;

  private:
    MenuItem items_;
    bool open_ = false;
};

} // namespace kit
