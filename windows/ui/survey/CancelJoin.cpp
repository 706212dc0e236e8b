#include "ui/survey/CancelJoin.h"

namespace ui {

namespace {
constexpr uint8_t kJoined = 2; // wlc_state
} // namespace

void CancelJoin(channel::Channel& channel) {
    if (channel.sendCommand_WLCState() && channel.snapshot().linkState.wlc_state == kJoined) return;
    channel.sendCommand_RetryProfile();
}

} // namespace ui
