#pragma once
// Connects a window to the translated texts: its caption and every control of it that a key
// sets, found by name, take their current text now and every later change. Menu items are
// not controls of a form; their owner binds them with ControlTexts::bind.
#include "ui/texts/ControlTexts.h"

#include <vector>

namespace kit {
class Form;
}

namespace ui {

// Returns the targets naming this form that it cannot take: no control of that name, one of a
// kind the target does not fit, or one that already holds a text of its own there (a second
// English beside the key table's). A built window, bound once right after it is built, has none.
std::vector<TextTarget> bindFormTexts(ControlTexts& texts, kit::Form& form);

} // namespace ui
