/*
 * Switches the loop to a virtual clock for as long as the object lives, and back to the real clock
 * when it is destroyed.
 */
#include "kit/VirtualTime.h"

#include "kit/Loop.h"

namespace kit::testing {

VirtualTime::VirtualTime(uint32_t start) {
    Loop::instance().useVirtualClock(start);
}

VirtualTime::~VirtualTime() {
    Loop::instance().useRealClock();
}

uint32_t VirtualTime::now() const {
    return static_cast<uint32_t>(Loop::instance().now());
}

void VirtualTime::advance(uint32_t ms) {
    Loop& loop = Loop::instance();
    // Advances from the loop's current time, so successive calls add up.
    loop.advanceTo(loop.now() + ms);
}

} // namespace kit::testing
