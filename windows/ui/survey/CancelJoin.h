#pragma once
// The connecting notice's Cancel: the router goes back to trying its stored profiles, unless it
// has joined the network meanwhile (going back then would undo the join).
#include "channel/Channel.h"

namespace ui {

// Sends get_state, then retry_wlprofile only when the router is not joined. On a worker thread.
void CancelJoin(channel::Channel& channel);

} // namespace ui
