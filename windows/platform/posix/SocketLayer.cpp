#include "platform/SocketLayer.h"

namespace platform {

// Sockets need no start-up here: grant what was asked.
int startSocketLayer(uint16_t requested, uint16_t& granted) {
    granted = requested;
    return 0;
}

} // namespace platform
