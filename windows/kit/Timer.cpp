/*
 * The timer holds no state it reads itself: every getter and setter forwards to the loop
 * singleton, which keeps the fields under its lock. Construction and destruction register and
 * unregister the timer with the loop.
 */
#include "kit/Timer.h"

#include "kit/Loop.h"

namespace kit {

Timer::Timer(uint32_t intervalMs) : interval_(intervalMs) {
    Loop::instance().addTimer(*this);
}

Timer::~Timer() {
    // Unregistering here keeps the loop from firing a destroyed timer.
    Loop::instance().removeTimer(*this);
}

uint32_t Timer::interval() const {
    return Loop::instance().timerInterval(*this);
}

void Timer::setInterval(uint32_t ms) {
    Loop::instance().setTimerInterval(*this, ms);
}

bool Timer::enabled() const {
    return Loop::instance().timerEnabled(*this);
}

void Timer::setEnabled(bool enabled) {
    Loop::instance().setTimerEnabled(*this, enabled);
}

} // namespace kit
