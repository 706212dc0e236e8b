#include "platform/win32/Win32SingleInstance.h"

#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform {

namespace {
constexpr UINT kBroadcastTimeoutMs = 2000;
} // namespace

Win32SingleInstance::~Win32SingleInstance() {
    release();
}

InstanceClaim Win32SingleInstance::claim(const std::string& mutexName) {
    release();
    HANDLE mutex = CreateMutexW(nullptr, TRUE, toWide(mutexName).c_str());
    if (!mutex) return InstanceClaim::Failed;
    mutex_ = mutex;
    // When the mutex exists already, the handle is ours but the ownership is not.
    owned_ = GetLastError() != ERROR_ALREADY_EXISTS;
    return owned_ ? InstanceClaim::First : InstanceClaim::AlreadyRunning;
}

void Win32SingleInstance::release() {
    if (!mutex_) return;
    if (owned_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
    mutex_ = nullptr;
    owned_ = false;
}

uint32_t Win32SingleInstance::registerMessage(const std::string& name) {
    return RegisterWindowMessageW(toWide(name).c_str());
}

void Win32SingleInstance::broadcast(uint32_t message) {
    // A hung window must not hang the second start; every other window answers at once.
    SendMessageTimeoutW(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                        kBroadcastTimeoutMs, nullptr);
}

} // namespace platform
