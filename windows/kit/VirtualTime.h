#pragma once
// Test clock: while an instance lives, the kit's time is virtual and starts at `start`.
// The constructing thread becomes the UI thread. See EventLoop.h for how workers wait.
#include <cstdint>

namespace kit::testing {

class VirtualTime {
  public:
    explicit VirtualTime(uint32_t start = 0);
    ~VirtualTime();
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    uint32_t now() const;
    // Moves the clock forward by `ms`, running posts and every timer at its due time, in due
    // order, and waking the workers whose waits have ended. UI thread only.
    void advance(uint32_t ms);
};

} // namespace kit::testing
