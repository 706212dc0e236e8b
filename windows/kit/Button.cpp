/*
 * A click runs onClick through Control, then passes any modal result to the form.
 */
#include "kit/Button.h"

#include "kit/Form.h"

namespace kit {

bool Button::click() {
    if (!Control::click()) return false;
    if (modalResult_ != mrNone) form().setModalResult(modalResult_);
    return true;
}

} // namespace kit
