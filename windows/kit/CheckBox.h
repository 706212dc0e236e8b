#pragma once
// A tick box. onClick runs whenever the ticked state changes, from the user or from code.
#include "kit/Control.h"

namespace kit {

class CheckBox : public Control {
  public:
    using Control::Control;

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    // The user's click toggles the tick.
    bool click() override;

  private:
    bool checked_ = false;
};

} // namespace kit
