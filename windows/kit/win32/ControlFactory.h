#pragma once
// Picks the native side for a model control by its kind.
#include "kit/win32/Native.h"

#include <memory>

namespace kit {

class Control;

namespace win32 {

std::unique_ptr<Native> makeNative(Control& control);

} // namespace win32
} // namespace kit
