#pragma once
// What the application asks of the Win32 backend: install it, hand the main form the window
// messages the kit does not handle itself, and say which icon shows an image index.
#include "kit/MessageHook.h"
#include <windows.h>

#include <cstdint>
#include <functional>

namespace kit {

class Control;
class Form;

namespace win32 {

// Registers the window classes, loads the common controls and makes the kit show real
// windows. Call once on the UI thread before the first form is created. Icon resource 1 of
// `instance` is the application's icon (window classes and the tray icon by default).
void install(HINSTANCE instance);

void setMessageHook(Form& form, MessageHook hook);

// The icon that shows image `index` of a control (tray icon, picture, list view row); null
// shows nothing. The icons stay owned by the caller.
using IconSource = std::function<HICON(const Control& control, int index)>;
void setIconSource(IconSource source);

} // namespace win32
} // namespace kit
