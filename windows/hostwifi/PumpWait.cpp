/*
 * Waits the given number of milliseconds through the kit event loop's pumpWait.
 */
#include "hostwifi/HostWifiLog.h"
#include "kit/EventLoop.h"

namespace hostwifi {

void PumpWait(uint32_t ms) {
    kit::pumpWait(ms, true);
}

} // namespace hostwifi
