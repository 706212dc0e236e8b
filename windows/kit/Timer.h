#pragma once
// A repeating timer of the UI thread. Created stopped; enabling (re)starts it, and the first
// tick comes `interval` ms after that. Timers due together fire in creation order. A timer
// does not fire again while its own handler is still running (for example inside a pumpWait
// of that handler). Enabling, disabling and the interval are safe from any thread; onTimer
// always runs on the UI thread.
#include <cstdint>
#include <functional>

namespace kit {

class Timer {
  public:
    explicit Timer(uint32_t intervalMs = 1000);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    uint32_t interval() const;
    // Restarts the count when the timer is running. An interval of 0 never fires.
    void setInterval(uint32_t ms);
    bool enabled() const;
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

  private:
    friend class Loop;
    // Guarded by the loop's lock.
    uint32_t interval_;
    bool enabled_ = false;
    bool firing_ = false;
    uint64_t due_ = 0;
    uint64_t sequence_;
};

} // namespace kit
