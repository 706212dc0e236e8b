/*
 * Windows SingleInstance that holds a named mutex between claim and release and signals other
 * windows with a registered broadcast message.
 */
#pragma once
#include "platform/SingleInstance.h"

namespace platform {

class Win32SingleInstance : public SingleInstance {
  public:
    Win32SingleInstance() = default;
    ~Win32SingleInstance() override;
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    InstanceClaim claim(const std::string& mutexName) override;
    void release() override;
    uint32_t registerMessage(const std::string& name) override;
    void broadcast(uint32_t message) override;

  private:
    void* mutex_ = nullptr; // HANDLE
    // True only when claim created the mutex, so only then does release release it.
    bool owned_ = false;
};

} // namespace platform
