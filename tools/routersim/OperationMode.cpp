/*
 * Delays a change of sw_bridge: startModeChange either applies it at once or stores a pending
 * change with a poll count, and each pollModeChange counts down until the value is written and the
 * pending state is reset.
 */
#include "OperationMode.h"

namespace routersim {

void startModeChange(Router& router, int swBridge, const Settings& settings) {
    if (settings.op_mode_polls == 0) {
        router.sw_bridge = swBridge;
        router.op_mode = PendingMode{};
        return;
    }
    router.op_mode = PendingMode{true, swBridge, settings.op_mode_polls};
}

void pollModeChange(Router& router) {
    PendingMode& pending = router.op_mode;
    if (!pending.active || pending.polls_left == kModeNeverTakes) return;
    // With polls_left 3, the third poll brings it to zero and applies the mode; a change that
    // never takes is skipped above, so it never counts down.
    if (--pending.polls_left > 0) return;
    router.sw_bridge = pending.sw_bridge;
    pending = PendingMode{};
}

} // namespace routersim
