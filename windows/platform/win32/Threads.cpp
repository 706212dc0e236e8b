/*
 * Implements the portable Lock, Event and Thread types on critical sections, event handles and
 * CreateThread. Each type keeps its Windows object in a heap Impl, so the shared header needs no
 * windows.h. A thread body reaches the new thread as a heap std::function, which runBody takes
 * ownership of and deletes when the body returns. spawn deletes it itself only when no thread
 * starts.
 */
#include "platform/Threads.h"

#include <windows.h>

namespace platform {

struct Lock::Impl {
    CRITICAL_SECTION section;
};
Lock::Lock() : impl_(std::make_unique<Impl>()) {
    InitializeCriticalSection(&impl_->section);
}
Lock::~Lock() {
    DeleteCriticalSection(&impl_->section);
}
void Lock::lock() {
    EnterCriticalSection(&impl_->section);
}
void Lock::unlock() {
    LeaveCriticalSection(&impl_->section);
}

struct Event::Impl {
    HANDLE handle;
};
Event::Event(bool manualReset) : impl_(std::make_unique<Impl>()) {
    // Starts unsignaled; with manualReset false, each successful wait resets it.
    impl_->handle = CreateEventW(nullptr, manualReset ? TRUE : FALSE, FALSE, nullptr);
}
Event::~Event() {
    CloseHandle(impl_->handle);
}
void Event::set() {
    SetEvent(impl_->handle);
}
void Event::reset() {
    ResetEvent(impl_->handle);
}
// False on a timeout and also on a failed wait.
bool Event::wait(uint32_t timeoutMs) {
    return WaitForSingleObject(impl_->handle, timeoutMs) == WAIT_OBJECT_0;
}

namespace {
DWORD WINAPI runBody(LPVOID parameter) {
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(parameter));
    (*body)();
    return 0;
}

HANDLE spawn(std::function<void()> body) {
    auto* heapBody = new std::function<void()>(std::move(body));
    HANDLE handle = CreateThread(nullptr, 0, runBody, heapBody, 0, nullptr);
    // No thread took the body, so it is freed here.
    if (!handle) delete heapBody;
    return handle;
}
} // namespace

struct Thread::Impl {
    HANDLE handle = nullptr;
};
Thread::Thread(std::function<void()> body) : impl_(std::make_unique<Impl>()) {
    impl_->handle = spawn(std::move(body));
}
// Blocks until the body has finished, so the thread never outlives its Thread.
Thread::~Thread() {
    join();
}
void Thread::join() {
    // A second join, or a thread that never started, returns at once.
    if (!impl_->handle) return;
    WaitForSingleObject(impl_->handle, INFINITE);
    CloseHandle(impl_->handle);
    impl_->handle = nullptr;
}

void startDetachedThread(std::function<void()> body) {
    // Closing the handle does not stop the thread; it only leaves it running unwatched.
    if (HANDLE handle = spawn(std::move(body))) CloseHandle(handle);
}

uint32_t currentThreadId() {
    return GetCurrentThreadId();
}
void sleepMs(uint32_t ms) {
    Sleep(ms);
}
uint32_t realTickCount() {
    return GetTickCount();
}

} // namespace platform
