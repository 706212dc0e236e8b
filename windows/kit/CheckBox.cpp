/*
 * A real change of the tick notifies the backend, then runs onClick; a disabled box refuses
 * clicks.
 */
#include "kit/CheckBox.h"

namespace kit {

void CheckBox::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
    if (onClick) onClick();
}

bool CheckBox::click() {
    if (!enabled()) return false;
    setChecked(!checked_);
    return true;
}

} // namespace kit
