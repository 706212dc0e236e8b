#pragma once
// Places the controls: declared ones at their place in dialog units (scaled by the form's font,
// so by the DPI too); the others top to bottom in creation order, push buttons that follow each
// other side by side, containers sized to what they hold.
#include <windows.h>

namespace kit {

class Form;

namespace win32 {

// The size the form's client area needs; `client` is the size it has now.
SIZE layOutForm(const Form& form, SIZE client);

} // namespace win32
} // namespace kit
