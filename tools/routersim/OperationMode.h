#pragma once
// The operation mode: set_op_mode restarts the router's network, and the new mode shows in
// get_state only from the settings.op_mode_polls-th poll on (-1: never, 0: at once).
#include "SimState.h"

namespace routersim {

constexpr int kModeNeverTakes = -1;

void startModeChange(Router& router, int swBridge, const Settings& settings);
// One get_state poll: a change under way counts down and, at zero, takes effect.
void pollModeChange(Router& router);

} // namespace routersim
