/*
 * Implements the platform's lock, event, thread and clock primitives on the C++ standard library.
 * Lock is a recursive mutex. Event is a flag guarded by a mutex and condition variable: a
 * manual-reset event stays set, while otherwise the one waiter that sees the flag clears it.
 * Thread joins its body when destroyed, and the tick count is the steady clock in milliseconds
 * truncated to 32 bits.
 */
#include "platform/Threads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace platform {

struct Lock::Impl {
    // Recursive, so a thread that already holds the lock can take it again without deadlocking.
    std::recursive_mutex mutex;
};
Lock::Lock() : impl_(std::make_unique<Impl>()) {}
Lock::~Lock() = default;
void Lock::lock() {
    impl_->mutex.lock();
}
void Lock::unlock() {
    impl_->mutex.unlock();
}

struct Event::Impl {
    bool manualReset;
    bool signalled = false;
    std::mutex mutex;
    std::condition_variable changed;
};
Event::Event(bool manualReset) : impl_(std::make_unique<Impl>()) {
    impl_->manualReset = manualReset;
}
Event::~Event() = default;
void Event::set() {
    std::lock_guard<std::mutex> guard(impl_->mutex);
    impl_->signalled = true;
    // A manual-reset flag stays set, so every waiter is woken; an auto-reset flag is consumed by
    // one waiter, so waking one is enough.
    if (impl_->manualReset)
        impl_->changed.notify_all();
    else
        impl_->changed.notify_one();
}
void Event::reset() {
    std::lock_guard<std::mutex> guard(impl_->mutex);
    impl_->signalled = false;
}
bool Event::wait(uint32_t timeoutMs) {
    std::unique_lock<std::mutex> guard(impl_->mutex);
    // The predicate makes spurious wake-ups go back to waiting until the flag is really set.
    auto ready = [this] { return impl_->signalled; };
    if (timeoutMs == kWaitForever)
        impl_->changed.wait(guard, ready);
    else if (!impl_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), ready))
        return false;
    // An auto-reset event is consumed by the waiter that returns true.
    if (!impl_->manualReset) impl_->signalled = false;
    return true;
}

struct Thread::Impl {
    std::thread thread;
};
Thread::Thread(std::function<void()> body) : impl_(std::make_unique<Impl>()) {
    impl_->thread = std::thread(std::move(body));
}
Thread::~Thread() {
    join();
}
void Thread::join() {
    if (impl_->thread.joinable()) impl_->thread.join();
}

void startDetachedThread(std::function<void()> body) {
    std::thread(std::move(body)).detach();
}

uint32_t currentThreadId() {
    return static_cast<uint32_t>(pthread_self());
}

void sleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t realTickCount() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace platform
