/*
 * Works out which deadline of one exchange is nearest and how much time it has left. Until
 * connected() or activity() is called, the connect budget runs from the start. After that, the
 * idle budget runs from the last activity. A nonzero total budget, counted from the start, can cut
 * in ahead of either one. All times are 32-bit millisecond ticks, so clock wrap is absorbed by
 * unsigned subtraction.
 */
#include "platform/http/ExchangeDeadlines.h"

#include <algorithm>

namespace platform {

namespace {

// Elapsed time on a clock that wraps like the tick count.
uint32_t since(uint32_t then, uint32_t now) {
    // Unsigned subtraction stays correct across the wrap: with then 0xFFFFFFF0 and now 0x10, the
    // result is 0x20 (32 ms).
    return now - then;
}

uint32_t left(uint32_t then, unsigned budget, uint32_t now) {
    const uint32_t spent = since(then, now);
    // Clamps at 0 rather than underflowing: a budget of 5000 with 6000 spent leaves 0.
    return spent >= budget ? 0 : budget - spent;
}

} // namespace

ExchangeDeadlines::ExchangeDeadlines(const HttpRequest& request, uint32_t now)
    : start_(now), connectMs_(request.connectTimeoutMs), idleMs_(request.readTimeoutMs),
      totalMs_(request.totalTimeoutMs), lastActivity_(now) {}

void ExchangeDeadlines::connected(uint32_t now) {
    // exchange() returns the previous flag, so only the first call restarts the silence clock, and
    // a call after activity() changes nothing.
    if (!connected_.exchange(true)) lastActivity_ = now;
}

void ExchangeDeadlines::activity(uint32_t now) {
    lastActivity_ = now;
    // Any byte implies a connection, so next() switches to the idle budget even if connected()
    // never came.
    connected_ = true;
}

ExchangeDeadlines::Next ExchangeDeadlines::next(uint32_t now) const {
    // The texts the channel's log looks for: the classic socket layer's own wording.
    Next nearest = connected_ ? Next{left(lastActivity_, idleMs_, now), "Read timed out."}
                              : Next{left(start_, connectMs_, now), "Connect timed out."};
    if (totalMs_ > 0) {
        const uint32_t total = left(start_, totalMs_, now);
        // The total deadline wins only when strictly nearer: with 3000 left on idle and 2000 on
        // total, the total text is reported, while a tie keeps the connect or read text.
        if (total < nearest.remaining)
            nearest = {total, "Read timed out. (the exchange ran out of time)"};
    }
    return nearest;
}

std::string ExchangeDeadlines::expired(uint32_t now) const {
    const Next nearest = next(now);
    return nearest.remaining == 0 ? nearest.text : "";
}

uint32_t ExchangeDeadlines::untilNext(uint32_t now) const {
    return next(now).remaining;
}

} // namespace platform
