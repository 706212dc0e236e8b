#pragma once
// Connects a window to the translated texts: its caption and every control of it that a key
// sets, found by name, take their current text now and every later change. Menu items are
// not controls of a form; their owner binds them with ControlTexts::bind.
#include "ui/ControlTexts.h"

namespace kit {
class Form;
}

namespace ui {

void bindFormTexts(ControlTexts& texts, kit::Form& form);

} // namespace ui
