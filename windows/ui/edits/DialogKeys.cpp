/*
 * Maps Enter to OK and Escape to Cancel, zeroing the key before the handler runs; other keys pass
 * unchanged.
 */
#include "ui/edits/DialogKeys.h"

#include "kit/KeyCodes.h"

namespace ui {

void answerDialogKeys(int& key, const std::function<void()>& ok,
                      const std::function<void()>& cancel) {
    if (key == kit::kKeyReturn) {
        key = 0;
        ok();
    } else if (key == kit::kKeyEscape) {
        key = 0;
        cancel();
    }
}

} // namespace ui
