#pragma once
// The deadlines of one exchange, kept by the client itself: the connection within
// `connectTimeoutMs`, then no silence (no byte either way) longer than `readTimeoutMs`, and the
// whole exchange within `totalTimeoutMs` when it has one. Marked from the thread that moves the
// bytes, read from the one that waits.
#include "platform/HttpClient.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

class ExchangeDeadlines {
  public:
    ExchangeDeadlines(const HttpRequest& request, uint32_t now);
    // The connection is made (only the first call counts): the silence is measured from here.
    void connected(uint32_t now);
    // A byte went out or came in.
    void activity(uint32_t now);
    // "" while in time; otherwise the error text of the deadline that passed.
    std::string expired(uint32_t now) const;
    // Milliseconds until the nearest deadline (0 when one has passed).
    uint32_t untilNext(uint32_t now) const;

  private:
    struct Next {
        uint32_t remaining;
        const char* text;
    };
    Next next(uint32_t now) const;

    const uint32_t start_;
    const unsigned connectMs_;
    const unsigned idleMs_;
    const unsigned totalMs_;
    std::atomic<bool> connected_{false};
    std::atomic<uint32_t> lastActivity_;
};

} // namespace platform
