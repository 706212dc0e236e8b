#pragma once
// What the channel needs from the main form, which owns it.
#include <string>

namespace channel {

// The two timers that poll the router, as they were when an exchange paused them.
struct PausedTimers {
    bool notification = false; // guestPollTimer
    bool wlcState = false;     // linkStatePollTimer
};

class ChannelHost {
  public:
    virtual ~ChannelHost() = default;
    // The utility is closing: every exchange is refused.
    virtual bool closing() const = 0;
    // The router's address as this computer sees it; empty or "0.0.0.0" while unknown.
    virtual std::string currentDHCPServer() const = 0;
    // Stops guestPollTimer and linkStatePollTimer and tells which were running.
    virtual PausedTimers pauseTimers() = 0;
    // Restarts the timers that were running; linkStatePollTimer only while its window is open.
    virtual void resumeTimers(const PausedTimers& paused) = 0;
};

} // namespace channel
