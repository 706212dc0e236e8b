#pragma once
// State the notice dialogs share with the main form and the windows that ask questions.
#include "shared/DeviceFlags.h"

namespace ui {

using NoticeFlags = shared::DeviceFlags;

} // namespace ui
