#pragma once
// Exceptions stop at the places where the kit calls into the program (window procedure, timers,
// posted calls, workers): they are reported and the loop goes on. An exception must never reach
// the system's own frames, which the 32-bit build cannot unwind through.
#include <functional>
#include <stdexcept>
#include <string>

namespace kit {

// Virtual time can never move again: a fault of the test, which must not be swallowed.
class VirtualClockStalled : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Receives one line per escaped exception; without one the line goes to standard error.
void setUnhandledExceptionReporter(std::function<void(const std::string&)> reporter);

// Inside a catch block: reports the exception being handled, naming where it was caught.
void reportUnhandled(const char* where);

template <class Call> void guarded(const char* where, Call&& call) {
    try {
        call();
    } catch (const VirtualClockStalled&) {
        throw;
    } catch (...) {
        reportUnhandled(where);
    }
}

} // namespace kit
