#include "kit/EventLoop.h"

#include "kit/Backend.h"
#include "kit/Guard.h"
#include "kit/Loop.h"
#include "kit/Timer.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace kit {

namespace {

// Marks the threads started through the kit, so that only their virtual waits count when
// deciding whether every worker is asleep.
thread_local bool kitWorker = false;
// Set on a worker that the virtual clock woke, until it sleeps again or ends.
thread_local bool settlePending = false;

// How long the UI thread lets a running worker stay silent under the virtual clock before it
// assumes the worker waits for something else (perhaps the UI thread itself) and goes on.
constexpr uint32_t kWorkerGraceMs = 500;
constexpr int kExchangeStallGraces = 10;

// The end of an exchange and new input wake the UI thread; this only bounds a wake that went
// astray.
constexpr uint32_t kExchangeRecheckMs = 250;

uint64_t addClamped(uint64_t base, uint64_t add) {
    return base > Loop::kNever - add ? Loop::kNever : base + add;
}

// Builds the loop during start-up, so that its UI thread is the program's first thread.
Loop& startupLoop = Loop::instance();

} // namespace

Loop& Loop::instance() {
    // Never destroyed: a worker may still be leaving the kit when the process exits.
    static Loop* loop = new Loop;
    return *loop;
}

Loop::Loop()
    : uiThread_(platform::currentThreadId()), lastRealTick_(platform::realTickCount()),
      realNow_(lastRealTick_) {}

void Loop::post(std::function<void()> work) {
    {
        platform::ScopedLock guard(lock_);
        posts_.push_back(std::move(work));
    }
    backend().wake();
}

bool Loop::isUiThread() const {
    return platform::currentThreadId() == uiThread_;
}

uint64_t Loop::now() {
    platform::ScopedLock guard(lock_);
    return nowLocked();
}

uint64_t Loop::nowLocked() {
    if (virtual_) return virtualNow_;
    uint32_t tick = platform::realTickCount();
    realNow_ += static_cast<uint32_t>(tick - lastRealTick_);
    lastRealTick_ = tick;
    return realNow_;
}

void Loop::setVirtualNowLocked(uint64_t now) {
    virtualNow_ = std::max(virtualNow_, now);
    auto ended = std::stable_partition(sleepers_.begin(), sleepers_.end(),
                                       [this](Sleeper* s) { return s->deadline > virtualNow_; });
    for (auto it = ended; it != sleepers_.end(); ++it) {
        if ((*it)->worker) {
            (*it)->byClock = true;
            ++unsettled_;
        }
        (*it)->woken->set();
    }
    sleepers_.erase(ended, sleepers_.end());
}

uint64_t Loop::nextTimerDueLocked() {
    uint64_t next = kNever;
    for (Timer* timer : timers_)
        if (timer->enabled_ && timer->interval_ > 0 && !timer->firing_)
            next = std::min(next, timer->due_);
    return next;
}

void Loop::processMessages() {
    if (!isUiThread()) return;
    backend().processNative();
    runPostsAndTimers();
}

void Loop::runPostsAndTimers() {
    if (!isUiThread()) return;
    // Only the posts waiting now: one that posts again must not keep this call going. Posts are
    // taken one at a time so that a nested wait still runs them in order.
    size_t pending;
    {
        platform::ScopedLock guard(lock_);
        pending = posts_.size();
    }
    for (; pending > 0; --pending) {
        std::function<void()> work;
        {
            platform::ScopedLock guard(lock_);
            if (posts_.empty()) break;
            work = std::move(posts_.front());
            posts_.pop_front();
        }
        guarded("a posted call", work);
    }
    // Each timer due now fires once, in due order; a handler may stop or restart others.
    uint64_t checkpoint;
    {
        platform::ScopedLock guard(lock_);
        checkpoint = nowLocked();
    }
    std::vector<Timer*> fired;
    for (;;) {
        Timer* timer = nullptr;
        {
            platform::ScopedLock guard(lock_);
            for (Timer* candidate : timers_) {
                bool due = candidate->enabled_ && candidate->interval_ > 0 && !candidate->firing_ &&
                           candidate->due_ <= checkpoint &&
                           std::find(fired.begin(), fired.end(), candidate) == fired.end();
                if (due &&
                    (!timer || candidate->due_ < timer->due_ ||
                     (candidate->due_ == timer->due_ && candidate->sequence_ < timer->sequence_)))
                    timer = candidate;
            }
            if (!timer) break;
            fired.push_back(timer);
            timer->firing_ = true;
            timer->due_ = nowLocked() + timer->interval_;
        }
        std::function<void()> handler = timer->onTimer;
        if (handler) guarded("a timer", handler);
        platform::ScopedLock guard(lock_);
        // The handler may have destroyed its timer.
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end())
            timer->firing_ = false;
    }
}

void Loop::idle(uint64_t limit) {
    if (backend().hasInput()) return;
    platform::ScopedLock guard(lock_);
    if (!posts_.empty()) return;
    if (virtual_) {
        uint64_t next = std::min(nextTimerDueLocked(), limit);
        if (!advanceToNextWaitLocked(next))
            throw VirtualClockStalled(
                "kit: the UI thread waits with nothing scheduled in virtual time");
        return;
    }
    uint64_t now = nowLocked();
    uint64_t next = std::min(nextTimerDueLocked(), limit);
    uint32_t wait = platform::kWaitForever;
    if (next != kNever)
        wait = static_cast<uint32_t>(
            std::min<uint64_t>(next > now ? next - now : 0, platform::kWaitForever - 1));
    lock_.unlock();
    backend().waitForWork(wait);
    lock_.lock();
}

bool Loop::advanceToNextWaitLocked(uint64_t limit) {
    const int running = workers_;
    if (sleepingWorkersLocked() < running) {
        lock_.unlock();
        bool woken = backend().waitForWork(kWorkerGraceMs);
        lock_.lock();
        // A worker that ended just after the grace ran out has done what the caller waits for.
        if (woken || workers_ < running) return true;
    }
    uint64_t next = limit;
    for (Sleeper* sleeper : sleepers_)
        next = std::min(next, sleeper->deadline);
    if (next == kNever) return sleepingWorkersLocked() < workers_; // a silent worker may still post
    setVirtualNowLocked(next);
    settleWorkersLocked();
    return true;
}

int Loop::sleepingWorkersLocked() const {
    return static_cast<int>(
        std::count_if(sleepers_.begin(), sleepers_.end(), [](Sleeper* s) { return s->worker; }));
}

void Loop::settleWorkersLocked() {
    while (unsettled_ > 0) {
        lock_.unlock();
        bool woken = backend().waitForWork(kWorkerGraceMs);
        lock_.lock();
        if (!woken) {
            unsettled_ = 0;
            return;
        }
    }
}

void Loop::settledLocked() {
    if (!settlePending) return;
    settlePending = false;
    if (unsettled_ > 0) --unsettled_;
}

bool Loop::runUntil(const std::function<bool()>& done, uint64_t limit) {
    while (!done()) {
        if (now() >= limit) return false;
        processMessages();
        if (done()) break;
        idle(limit);
    }
    return true;
}

void Loop::advanceTo(uint64_t target) {
    for (;;) {
        {
            platform::ScopedLock guard(lock_);
            setVirtualNowLocked(std::min(std::max(nextTimerDueLocked(), virtualNow_), target));
            settleWorkersLocked();
        }
        processMessages();
        if (backend().hasInput()) continue; // one event per turn: the rest of the input first
        platform::ScopedLock guard(lock_);
        if (virtualNow_ >= target && nextTimerDueLocked() > target && posts_.empty()) return;
    }
}

void Loop::pumpWait(uint32_t ms, bool pump) {
    if (!pump || !isUiThread()) {
        sleepFor(uint64_t(ms) + 1);
        return;
    }
    uint64_t start = now();
    while (now() - start <= ms) {
        bool isVirtual;
        {
            platform::ScopedLock guard(lock_);
            isVirtual = virtual_;
        }
        if (isVirtual) {
            advanceTo(now() + 10);
        } else {
            runUntil([] { return false; }, start + ms + 1);
        }
    }
}

// Nothing but paint and messages sent by other threads is handled meanwhile: a click, a key, a
// timer or a posted call would start another exchange in the middle of this one. They stay
// queued and run in order once the exchange is over.
void Loop::waitForExchange(const std::function<bool()>& done,
                           const std::function<void()>& onClose) {
    if (!isUiThread()) return;
    {
        platform::ScopedLock guard(lock_);
        ++exchangeWaits_;
    }
    int stalls = 0;
    bool closeSeen = false;
    while (!done()) {
        backend().processQuiet();
        if (onClose && !closeSeen && backend().closeRequested()) {
            closeSeen = true;
            onClose();
        }
        if (done()) break;
        platform::ScopedLock guard(lock_);
        if (virtual_) {
            if (advanceToNextWaitLocked(kNever)) {
                stalls = 0;
                continue;
            }
            // The sender may not have been scheduled yet on a loaded machine: give it a few
            // more graces of real time before calling the clock stalled.
            if (++stalls > kExchangeStallGraces) {
                --exchangeWaits_;
                throw VirtualClockStalled(
                    "kit: an exchange waits with nothing scheduled in virtual time");
            }
            lock_.unlock();
            backend().waitForWork(kWorkerGraceMs);
            lock_.lock();
            continue;
        }
        lock_.unlock();
        backend().waitQuiet(kExchangeRecheckMs);
        lock_.lock();
    }
    platform::ScopedLock guard(lock_);
    --exchangeWaits_;
}

bool Loop::inExchangeWait() {
    platform::ScopedLock guard(lock_);
    return exchangeWaits_ > 0;
}

bool Loop::waitForEvent(platform::Event& event, uint32_t ms) {
    bool virtualWorker;
    {
        platform::ScopedLock guard(lock_);
        virtualWorker = virtual_ && kitWorker;
    }
    if (!virtualWorker) return event.wait(ms);
    sleepFor(ms);
    return false;
}

void Loop::sleepFor(uint64_t ms) {
    platform::ScopedLock guard(lock_);
    uint64_t deadline = addClamped(nowLocked(), ms);
    if (!virtual_) {
        lock_.unlock();
        while (now() < deadline)
            platform::sleepMs(static_cast<uint32_t>(std::min<uint64_t>(deadline - now(), 1000)));
        lock_.lock();
        return;
    }
    if (isUiThread()) {
        setVirtualNowLocked(deadline);
        return;
    }
    settledLocked();
    if (virtualNow_ >= deadline) {
        lock_.unlock();
        backend().wake();
        lock_.lock();
        return;
    }
    platform::Event woken;
    Sleeper sleeper{deadline, kitWorker, &woken};
    sleepers_.push_back(&sleeper);
    lock_.unlock();
    backend().wake();
    woken.wait();
    lock_.lock();
    settlePending = sleeper.byClock;
}

void Loop::startThread(std::function<void()> body) {
    {
        platform::ScopedLock guard(lock_);
        ++workers_;
    }
    platform::startDetachedThread([this, body = std::move(body)] {
        kitWorker = true;
        guarded("a worker thread", body);
        // Woken under the lock: once the UI thread sees the count drop, this thread touches
        // nothing of the kit any more.
        platform::ScopedLock guard(lock_);
        --workers_;
        settledLocked();
        backend().wake();
    });
}

int Loop::runningWorkers() {
    platform::ScopedLock guard(lock_);
    return workers_;
}

bool Loop::waitForWorkers(uint32_t timeoutMs) {
    bool ended = runUntil([this] { return runningWorkers() == 0; }, now() + timeoutMs);
    processMessages(); // what the last workers posted before they ended
    return ended;
}

int Loop::run() {
    runUntil([this] { return quitRequested(); });
    platform::ScopedLock guard(lock_);
    quit_ = false;
    return quitCode_;
}

void Loop::quit(int code) {
    {
        platform::ScopedLock guard(lock_);
        quit_ = true;
        quitCode_ = code;
    }
    backend().wake();
}

bool Loop::quitRequested() {
    platform::ScopedLock guard(lock_);
    return quit_;
}

void Loop::beginBusy() {
    bool first;
    {
        platform::ScopedLock guard(lock_);
        first = ++busy_ == 1;
    }
    if (first) busyChanged(true);
}

void Loop::endBusy() {
    bool last;
    {
        platform::ScopedLock guard(lock_);
        if (busy_ == 0) return;
        last = --busy_ == 0;
    }
    if (last) busyChanged(false);
}

int Loop::busyCount() {
    platform::ScopedLock guard(lock_);
    return busy_;
}

void Loop::busyChanged(bool busy) {
    // The cursor belongs to the UI thread; a worker's change reaches it in order.
    if (isUiThread())
        backend().busyChanged(busy);
    else
        post([busy] { backend().busyChanged(busy); });
}

void Loop::addTimer(Timer& timer) {
    platform::ScopedLock guard(lock_);
    timer.sequence_ = nextSequence_++;
    timers_.push_back(&timer);
}

void Loop::removeTimer(Timer& timer) {
    platform::ScopedLock guard(lock_);
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void Loop::setTimerEnabled(Timer& timer, bool enabled) {
    {
        platform::ScopedLock guard(lock_);
        if (timer.enabled_ == enabled) return;
        timer.enabled_ = enabled;
        if (enabled) timer.due_ = nowLocked() + timer.interval_;
    }
    backend().wake();
}

void Loop::setTimerInterval(Timer& timer, uint32_t ms) {
    {
        platform::ScopedLock guard(lock_);
        timer.interval_ = ms;
        timer.due_ = nowLocked() + ms;
    }
    backend().wake();
}

bool Loop::timerEnabled(const Timer& timer) {
    platform::ScopedLock guard(lock_);
    return timer.enabled_;
}

uint32_t Loop::timerInterval(const Timer& timer) {
    platform::ScopedLock guard(lock_);
    return timer.interval_;
}

void Loop::useVirtualClock(uint64_t start) {
    platform::ScopedLock guard(lock_);
    uiThread_ = platform::currentThreadId();
    virtual_ = true;
    virtualNow_ = start;
    unsettled_ = 0;
}

void Loop::useRealClock() {
    platform::ScopedLock guard(lock_);
    virtual_ = false;
    // Nobody moves the clock any more: release the threads still waiting on it, and drop
    // work left for objects that are gone.
    for (Sleeper* sleeper : sleepers_)
        sleeper->woken->set();
    sleepers_.clear();
    unsettled_ = 0;
    posts_.clear();
    quit_ = false;
    busy_ = 0;
    for (Timer* timer : timers_)
        timer->due_ = nowLocked() + timer->interval_;
}

// The public face.

void post(std::function<void()> work) {
    Loop::instance().post(std::move(work));
}
bool isUiThread() {
    return Loop::instance().isUiThread();
}
uint32_t tickCount() {
    return static_cast<uint32_t>(Loop::instance().now());
}
void processMessages() {
    Loop::instance().processMessages();
}
void pumpWait(uint32_t ms, bool pump) {
    Loop::instance().pumpWait(ms, pump);
}
void waitForExchange(const std::function<bool()>& done, const std::function<void()>& onClose) {
    Loop::instance().waitForExchange(done, onClose);
}
void runWhileWaiting(std::function<void()> work, std::function<void()> onClose) {
    if (!isUiThread()) {
        guarded("a call on a worker", work);
        return;
    }
    // Shared with the worker, which may still be leaving when the wait is over.
    auto done = std::make_shared<std::atomic<bool>>(false);
    startThread([done, work = std::move(work)] {
        guarded("a worker thread", work);
        done->store(true);
        wakeUiThread();
    });
    waitForExchange([&done] { return done->load(); }, onClose);
}
bool inExchangeWait() {
    return Loop::instance().inExchangeWait();
}
void wakeUiThread() {
    backend().wake();
}
void sleepMs(uint32_t ms) {
    Loop::instance().sleepFor(ms);
}
bool waitForEvent(platform::Event& event, uint32_t ms) {
    return Loop::instance().waitForEvent(event, ms);
}
void startThread(std::function<void()> body) {
    Loop::instance().startThread(std::move(body));
}
int runningWorkerCount() {
    return Loop::instance().runningWorkers();
}
bool waitForWorkers(uint32_t timeoutMs) {
    return Loop::instance().waitForWorkers(timeoutMs);
}
int run() {
    return Loop::instance().run();
}
void quit(int code) {
    Loop::instance().quit(code);
}
bool quitRequested() {
    return Loop::instance().quitRequested();
}
void beginBusy() {
    Loop::instance().beginBusy();
}
void endBusy() {
    Loop::instance().endBusy();
}
int busyCount() {
    return Loop::instance().busyCount();
}

} // namespace kit
