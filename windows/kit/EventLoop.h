#pragma once
// The UI thread's event loop: posted work, timers, waits that keep the windows alive, worker
// threads and the busy cursor.
//
// Time comes from the real tick count, or from a virtual clock that tests install with
// kit::testing::VirtualTime. Under the virtual clock:
//  - the UI thread moves the clock itself: pumpWait/sleepMs advance it (with the pump flag set,
//    timers and posts run at their due times on the way), and modal loops, run() and
//    waitForWorkers() jump to the next due timer when nothing else can happen;
//  - a worker thread never moves the clock: its pumpWait/sleepMs block until the clock has
//    passed the worker's deadline, which the UI thread or the test advances. So a worker's
//    wait costs no real time;
//  - when the clock wakes a worker, the UI thread lets it run until it waits again or ends
//    before it goes on, so a worker acts before the UI timers due at the same moment. A worker
//    that stays silent for half a second of real time (say, blocked on a lock the UI thread
//    holds) is not waited for any longer, so nothing deadlocks.
#include <cstdint>
#include <functional>

namespace platform {
class Event;
}

namespace kit {

// Runs `work` on the UI thread, after work posted before it. Safe from any thread.
void post(std::function<void()> work);

// True on the thread that runs the loop (the thread that started the program, or the test
// thread that installed the virtual clock).
bool isUiThread();

// Milliseconds, wrapping like GetTickCount; virtual under kit::testing::VirtualTime.
uint32_t tickCount();

// Handles one native message, if any, then runs the posts pending now and the timers that are
// due, once. On a worker thread it does nothing: workers have no messages of their own.
void processMessages();

// Waits until more than `ms` milliseconds have passed. With `pump` set, the UI thread runs its
// loop meanwhile: input, posts and timers (so anything may have happened when it returns);
// without it the thread sleeps. Workers always just sleep.
void pumpWait(uint32_t ms, bool pump);

// UI thread: waits until `done`, while an exchange with the router runs elsewhere. Only paint and
// messages sent by other threads are handled meanwhile; input, timers and posted calls stay
// queued and run, in order, afterwards. Under the virtual clock the wait moves the clock to the
// next waiting thread, so a scripted reply's latency passes without any timer firing.
// A request to close among the queued input (Escape, the close button, Alt+F4) calls `onClose`
// once: the waiter cancels its exchange, so that the close is carried out at once afterwards.
void waitForExchange(const std::function<bool()>& done, const std::function<void()>& onClose = {});
// Runs `work` on a worker thread while the UI thread waits for it as in waitForExchange; off the
// UI thread it just runs `work`. Returns once `work` has ended, also when it threw (then
// reported as unhandled): a failed call must never leave the UI thread waiting. `onClose` as in
// waitForExchange; it must make `work` end soon.
void runWhileWaiting(std::function<void()> work, std::function<void()> onClose = {});
// True while the UI thread is inside waitForExchange.
bool inExchangeWait();
// Ends a wait of the UI thread so that it checks its condition again. Safe from any thread.
void wakeUiThread();

// Waits at least `ms` milliseconds without running anything.
void sleepMs(uint32_t ms);
// Waits for `event` at most `ms`; true when it was set. A worker started by the kit sleeps, under
// the virtual clock, `ms` of virtual time instead and is told false, so that a worker waiting for
// another thread holds the clock no longer than a sleeping one; the caller checks its condition
// again.
bool waitForEvent(platform::Event& event, uint32_t ms);

// Starts a worker thread. The kit counts the workers still running.
void startThread(std::function<void()> body);
int runningWorkerCount();
// UI thread: runs the loop until no worker is left, at most `timeoutMs` (virtual milliseconds
// under the virtual clock). True when all workers have ended.
bool waitForWorkers(uint32_t timeoutMs = 60000);

// Runs the loop until quit() and returns its code. quit() also ends any modal loop.
int run();
// Ends run() with `code`; safe from any thread.
void quit(int code);
// True between quit() and the end of run().
bool quitRequested();

// The busy (hourglass) cursor is shown while the count is above zero. Calls must be paired;
// an endBusy() with nothing begun is ignored. Safe from any thread.
void beginBusy();
void endBusy();
int busyCount();

} // namespace kit
