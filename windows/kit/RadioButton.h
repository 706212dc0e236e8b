#pragma once
// A radio button. Buttons with the same parent and the same group number exclude each other.
// onClick runs whenever the button becomes checked, from the user or from code.
#include "kit/Control.h"

namespace kit {

class RadioButton : public Control {
  public:
    RadioButton(Form& form, std::string name, Control* parent = nullptr, int group = 0);
    RadioButton(Form& form, const Declaration& declaration, int group = 0);

    int group() const { return group_; }
    bool checked() const { return checked_; }
    // Checking unchecks the others of the group and runs onClick; unchecking runs nothing.
    void setChecked(bool checked);
    // The user's click checks the button (onClick runs even when it was checked already).
    bool click() override;

  private:
    void uncheckOthers();

    int group_;
    bool checked_ = false;
};

} // namespace kit
