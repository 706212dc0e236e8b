#pragma once
// What the router endpoints and the admin endpoint share. The lock guards state, sessions and
// the clock offset; faults and the request log guard themselves.
#include "Faults.h"
#include "RequestLog.h"
#include "Sessions.h"
#include "SimState.h"

#include <mutex>
#include <string>

namespace routersim {

struct SimCore {
    SimCore(SimState initial, const std::string& logPath)
        : state(std::move(initial)), log(logPath) {}

    // The admin endpoint can move time on, so token expiry is tested without waiting.
    Clock::time_point now() const { return Clock::now() + clockOffset; }

    std::mutex lock;
    SimState state;
    Sessions sessions;
    Clock::duration clockOffset{};
    Faults faults;
    RequestLog log;
};

} // namespace routersim
