/*
 * Guards the channel with a taken flag and an owner thread id, both read and written only under
 * `lock_`. `enter` keeps calling `tryTake` until it wins, the caller already owns the gate, a
 * close is asked or `giveUp` returns true. `leave` clears the flag, then wakes waiters both
 * through the `left_` event and through the UI thread's loop.
 */
#include "channel/ExchangeGate.h"

#include "kit/EventLoop.h"

namespace channel {

namespace {
constexpr uint32_t kWaitRoundMs = 10;
}

bool ExchangeGate::tryTake(uint32_t thread, bool& nested) {
    platform::ScopedLock hold(lock_);
    // Set before the taken check, so a second call from the owning thread ends the wait in
    // `settled` without entering and without deadlocking on itself.
    nested = taken_ && owner_ == thread;
    if (taken_) return false;
    taken_ = true;
    owner_ = thread;
    return true;
}

bool ExchangeGate::enter(const std::function<bool()>& giveUp, bool& closeAsked) {
    const uint32_t thread = platform::currentThreadId();
    bool entered = false;
    closeAsked = false;
    const auto settled = [&] {
        if (closeAsked || giveUp()) return true;
        bool nested = false;
        entered = tryTake(thread, nested);
        return entered || nested;
    };
    if (kit::isUiThread()) {
        kit::waitForExchange(settled, [&closeAsked] { closeAsked = true; });
    } else {
        while (!settled())
            kit::waitForEvent(left_, kWaitRoundMs);
    }
    return entered;
}

void ExchangeGate::leave() {
    {
        platform::ScopedLock hold(lock_);
        // Cleared before the wake-ups, so a waiter that wakes finds the gate free on its next
        // `tryTake`.
        taken_ = false;
    }
    left_.set();
    kit::wakeUiThread();
}

bool ExchangeGate::taken() {
    platform::ScopedLock hold(lock_);
    return taken_;
}

} // namespace channel
