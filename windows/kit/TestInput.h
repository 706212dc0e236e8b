#pragma once
// The user's keys and clicks for headless tests, queued like real input: they run one per turn
// of the loop, wait while an exchange with the router is under way, and are dropped when the
// form they were meant for has been hidden meanwhile (but for the main form, hidden by design).
#include "kit/KeyCodes.h"

namespace kit {
class Control;
class Form;
} // namespace kit

namespace kit::testing {

void pressKey(Form& form, int key, ShiftState shift = kShiftNone);
void click(Control& control);

} // namespace kit::testing
