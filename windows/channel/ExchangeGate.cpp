#include "channel/ExchangeGate.h"

#include "kit/EventLoop.h"

namespace channel {

namespace {
constexpr uint32_t kWaitRoundMs = 10;
}

bool ExchangeGate::tryTake(uint32_t thread, bool& nested) {
    platform::ScopedLock hold(lock_);
    nested = taken_ && owner_ == thread;
    if (taken_) return false;
    taken_ = true;
    owner_ = thread;
    return true;
}

bool ExchangeGate::enter(const std::function<bool()>& giveUp) {
    const uint32_t thread = platform::currentThreadId();
    const bool uiThread = kit::isUiThread();
    for (;;) {
        if (giveUp()) return false;
        bool nested = false;
        if (tryTake(thread, nested)) return true;
        if (nested) return false;
        if (uiThread) kit::processMessages();
        left_.wait(kWaitRoundMs);
    }
}

void ExchangeGate::leave() {
    {
        platform::ScopedLock hold(lock_);
        taken_ = false;
    }
    left_.set();
}

} // namespace channel
