#pragma once
// The system's socket layer start-up (Winsock on Windows; nothing to start elsewhere).
#include <cstdint>

namespace platform {

// Asks for `requested` (major in the low byte); 0 on success with the version granted.
int startSocketLayer(uint16_t requested, uint16_t& granted);

} // namespace platform
