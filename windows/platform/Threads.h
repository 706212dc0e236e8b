#pragma once
// Threads, locks and events for the utility. On Windows they wrap the system's own primitives
// (the 32-bit build must run on XP, so no std::thread or std::mutex there).
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

constexpr uint32_t kWaitForever = 0xFFFFFFFFu;

class Lock {
  public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    void lock();
    void unlock();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ScopedLock {
  public:
    explicit ScopedLock(Lock& lock) : lock_(lock) { lock_.lock(); }
    ~ScopedLock() { lock_.unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

  private:
    Lock& lock_;
};

// A Win32-style event: manual reset stays signalled until reset, auto reset wakes one waiter.
class Event {
  public:
    explicit Event(bool manualReset = false);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    void set();
    void reset();
    // True when signalled within the time-out.
    bool wait(uint32_t timeoutMs = kWaitForever);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Thread {
  public:
    explicit Thread(std::function<void()> body);
    ~Thread(); // joins when still joinable
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    void join();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Starts a thread that nobody joins; it ends with its body.
void startDetachedThread(std::function<void()> body);

uint32_t currentThreadId();
void sleepMs(uint32_t ms);
// Milliseconds since an arbitrary start, wrapping like the system tick count.
uint32_t realTickCount();

} // namespace platform
