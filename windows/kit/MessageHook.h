#pragma once
// Sees every message of a form's window before the kit does; returning true ends the message
// with `result`. The main form uses it for registered messages, WM_QUERYENDSESSION and
// WM_DEVICECHANGE.
#include <cstdint>
#include <functional>

namespace kit {

using MessageHook =
    std::function<bool(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result)>;

} // namespace kit
