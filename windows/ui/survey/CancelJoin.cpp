/*
 * Sends retry_wlprofile unless get_state succeeds and reports the router joined.
 */
#include "ui/survey/CancelJoin.h"

namespace ui {

void CancelJoin(channel::Channel& channel) {
    if (channel.sendCommand_WLCState() && channel.snapshot().linkState.joined()) return;
    channel.sendCommand_RetryProfile();
}

} // namespace ui
