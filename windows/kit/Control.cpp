/*
 * Each control registers with its form and the backend when built and leaves both when destroyed.
 * Every setter returns early when the value is unchanged, and otherwise reports through changed().
 * The user-event entry points only forward to the optional handlers, and click refuses a disabled
 * control.
 */
#include "kit/Control.h"

#include "kit/Backend.h"
#include "kit/Form.h"

namespace kit {

Control::Control(Form& form, std::string name, Control* parent)
    : form_(form), name_(std::move(name)), parent_(parent) {
    form_.addControl(*this);
    backend().controlCreated(*this);
}

Control::Control(Form& form, const Declaration& declaration)
    : form_(form), name_(declaration.name), parent_(declaration.parent), caption_(declaration.text),
      placed_(true), place_(declaration.place), anchors_(declaration.anchors) {
    form_.addControl(*this);
    backend().controlCreated(*this);
}

Control::~Control() {
    // The backend is told before the form drops the control, the reverse of the order used at
    // creation.
    backend().controlDestroyed(*this);
    form_.removeControl(*this);
}

void Control::changed() {
    backend().controlChanged(*this);
}

void Control::setVisible(bool visible) {
    // Returning early on an unchanged value keeps the backend from hearing of changes that are not
    // there.
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

bool Control::showing() const {
    // Walks up the parent chain, so one hidden ancestor hides the control: a visible edit inside a
    // hidden frame is not showing.
    for (const Control* control = this; control; control = control->parent_)
        if (!control->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Control::setHint(const std::string& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    changed();
}

void Control::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed();
}

void Control::setBold(bool bold) {
    if (bold_ == bold) return;
    bold_ = bold;
    changed();
}

void Control::setHandCursor(bool on) {
    if (handCursor_ == on) return;
    handCursor_ = on;
    changed();
}

void Control::setBounds(int left, int top, int width, int height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setFocus() {
    form_.setFocusedControl(this);
}

bool Control::focused() const {
    return form_.focusedControl() == this;
}

bool Control::click() {
    if (!enabled_) return false;
    if (onClick) onClick();
    return true;
}

void Control::keyDown(int& key) {
    if (onKeyDown) onKeyDown(key);
}

void Control::mouseMove() {
    if (onMouseMove) onMouseMove();
}

void Control::mouseLeave() {
    if (onMouseLeave) onMouseLeave();
}

} // namespace kit
