#pragma once
// The keys of a dialog with OK and Cancel: Enter is OK and Escape is Cancel, whichever control
// has the focus; either key goes no further.
#include <functional>

namespace ui {

void answerDialogKeys(int& key, const std::function<void()>& ok,
                      const std::function<void()>& cancel);

} // namespace ui
