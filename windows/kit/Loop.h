#pragma once
// Kit-internal: the single event loop behind EventLoop.h, Timer and VirtualTime.
#include "platform/Threads.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace kit {

class Timer;

class Loop {
  public:
    static constexpr uint64_t kNever = UINT64_MAX;

    static Loop& instance();

    void post(std::function<void()> work);
    bool isUiThread() const;
    uint64_t now();
    void processMessages();
    // The posts pending now and the timers due now, without native input (a system modal
    // loop, such as a message box or a menu, handles its own input).
    void runPostsAndTimers();
    void pumpWait(uint32_t ms, bool pump);
    void waitForExchange(const std::function<bool()>& done, const std::function<void()>& onClose);
    bool inExchangeWait();
    void sleepFor(uint64_t ms);
    bool waitForEvent(platform::Event& event, uint32_t ms);

    void startThread(std::function<void()> body);
    int runningWorkers();
    bool waitForWorkers(uint32_t timeoutMs);

    // Runs the loop until `done` (true) or until `limit` on the loop clock (false).
    bool runUntil(const std::function<bool()>& done, uint64_t limit = kNever);
    int run();
    void quit(int code);
    bool quitRequested();

    void beginBusy();
    void endBusy();
    int busyCount();

    void addTimer(Timer& timer);
    void removeTimer(Timer& timer);
    void setTimerEnabled(Timer& timer, bool enabled);
    void setTimerInterval(Timer& timer, uint32_t ms);
    bool timerEnabled(const Timer& timer);
    uint32_t timerInterval(const Timer& timer);

    // Virtual time: the calling thread becomes the UI thread.
    void useVirtualClock(uint64_t start);
    void useRealClock();
    // UI thread: moves the virtual clock to `target`, running posts and timers on the way.
    void advanceTo(uint64_t target);

  private:
    struct Sleeper {
        uint64_t deadline;
        bool worker;
        platform::Event* woken;
        bool byClock = false;
    };

    Loop();
    uint64_t nowLocked();
    void setVirtualNowLocked(uint64_t now);
    uint64_t nextTimerDueLocked();
    void idle(uint64_t limit);
    // Under the virtual clock, with no post or timer to run: lets the running workers reach
    // their next wait, then moves the clock to the earliest one (or `limit`). False when
    // nothing at all is scheduled.
    bool advanceToNextWaitLocked(uint64_t limit);
    int sleepingWorkersLocked() const;
    // Waits for the workers the clock woke to sleep again or end, or to go quiet for a while.
    void settleWorkersLocked();
    void settledLocked();
    void busyChanged(bool busy);

    platform::Lock lock_;
    uint32_t uiThread_;
    std::deque<std::function<void()>> posts_;
    std::vector<Timer*> timers_;
    uint64_t nextSequence_ = 0;
    bool virtual_ = false;
    uint64_t virtualNow_ = 0;
    uint32_t lastRealTick_;
    uint64_t realNow_;
    std::vector<Sleeper*> sleepers_;
    int workers_ = 0;
    int unsettled_ = 0;     // workers woken by the clock that have not slept again or ended
    int exchangeWaits_ = 0; // nested waits of the UI thread for an exchange with the router
    bool quit_ = false;
    int quitCode_ = 0;
    int busy_ = 0;
};

} // namespace kit
