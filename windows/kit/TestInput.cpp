/*
 * Queues simulated key presses and clicks on the headless backend; each queued call checks the
 * form's visibility when it runs, not when it is queued.
 */
#include "kit/TestInput.h"

#include "kit/Control.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"

namespace kit::testing {

void pressKey(Form& form, int key, ShiftState shift) {
    headless().queueInput(
        [&form, key, shift] {
            // The form is captured by reference, so it must outlive the queued input.
            if (form.visible() || &form == mainForm()) form.keyDown(key, shift);
        },
        key == kKeyEscape);
}

void click(Control& control) {
    headless().queueInput([&control] {
        // Unlike key presses, a click on a control of the hidden main form is dropped.
        if (control.form().visible()) control.click();
    });
}

} // namespace kit::testing
