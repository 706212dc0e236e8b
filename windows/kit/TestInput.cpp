#include "kit/TestInput.h"

#include "kit/Control.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"

namespace kit::testing {

void pressKey(Form& form, int key) {
    headless().queueInput([&form, key] {
        if (form.visible() || &form == mainForm()) form.keyDown(key);
    });
}

void click(Control& control) {
    headless().queueInput([&control] {
        if (control.form().visible()) control.click();
    });
}

} // namespace kit::testing
