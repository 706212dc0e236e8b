/*
 * Keeps one checked radio button per group: checking a button walks the form's controls and
 * unchecks every other radio button with the same parent and group number, then runs onClick.
 */
#include "kit/RadioButton.h"

#include "kit/Form.h"

namespace kit {

RadioButton::RadioButton(Form& form, std::string name, Control* parent, int group)
    : Control(form, std::move(name), parent), group_(group) {}

RadioButton::RadioButton(Form& form, const Declaration& declaration, int group)
    : Control(form, declaration), group_(group) {}

void RadioButton::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
    // Unchecking stops here, so the setChecked(false) calls made by uncheckOthers run no handlers.
    if (!checked) return;
    // The others are unchecked before onClick, so the handler sees a group that is already
    // consistent.
    uncheckOthers();
    if (onClick) onClick();
}

bool RadioButton::click() {
    if (!enabled()) return false;
    // When the button is already checked, setChecked would return early, so onClick is run
    // directly.
    if (checked_) {
        if (onClick) onClick();
    } else {
        setChecked(true);
    }
    return true;
}

void RadioButton::uncheckOthers() {
    for (Control* control : form().controls()) {
        auto* other = dynamic_cast<RadioButton*>(control);
        // Parents are compared by pointer, so buttons whose parents are both null count as the
        // same group.
        if (other && other != this && other->parent() == parent() && other->group_ == group_)
            other->setChecked(false);
    }
}

} // namespace kit
