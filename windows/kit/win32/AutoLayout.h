#pragma once
// Places the controls that have no bounds of their own: top to bottom in creation order,
// push buttons that follow each other side by side, containers sized to what they hold.
// Forms drawn without coordinates still show every control readably.
#include <windows.h>

namespace kit {

class Form;

namespace win32 {

// The size the form's client area needs.
SIZE layOutForm(const Form& form);

} // namespace win32
} // namespace kit
