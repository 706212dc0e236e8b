#pragma once
// Lets one exchange at a time own the channel, across threads.
#include "platform/Threads.h"

#include <cstdint>
#include <functional>

namespace channel {

class ExchangeGate {
  public:
    // Takes the channel. Refused at once when the calling thread owns it already or when
    // `giveUp` says so; otherwise waits for the owner to leave (on the UI thread handling only
    // paint and sent messages), asking `giveUp` again while it waits. On the UI thread a
    // request to close a window ends the wait too, and sets `closeAsked`.
    bool enter(const std::function<bool()>& giveUp, bool& closeAsked);
    void leave();
    // An exchange owns the channel now.
    bool taken();

  private:
    bool tryTake(uint32_t thread, bool& nested);

    platform::Lock lock_;
    bool taken_ = false;
    uint32_t owner_ = 0;
    platform::Event left_{false};
};

// Owns the channel for one scope when `entered()`.
class GateScope {
  public:
    GateScope(ExchangeGate& gate, const std::function<bool()>& giveUp)
        : gate_(gate), entered_(gate.enter(giveUp, closeAsked_)) {}
    ~GateScope() {
        if (entered_) gate_.leave();
    }
    GateScope(const GateScope&) = delete;
    GateScope& operator=(const GateScope&) = delete;
    bool entered() const { return entered_; }
    // Not entered because a window was asked to close meanwhile.
    bool closeAsked() const { return closeAsked_; }

  private:
    ExchangeGate& gate_;
    bool closeAsked_ = false;
    bool entered_;
};

} // namespace channel
