#pragma once
// Single instance between fake processes. The system object stands for the session that two
// starts of the utility share: its named mutexes, registered messages and top-level windows.
#include "platform/SingleInstance.h"
#include "platform/Threads.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class FakeSingleInstance;

class FakeSingleInstanceSystem {
  public:
    bool mutexExists(const std::string& name) const;

  private:
    friend class FakeSingleInstance;
    mutable Lock lock_;
    std::map<std::string, int> openMutexHandles_; // by upper-cased name
    std::map<std::string, uint32_t> messageIds_;  // by upper-cased name
    std::vector<FakeSingleInstance*> instances_;
};

class FakeSingleInstance : public SingleInstance {
  public:
    using Receiver = std::function<void(uint32_t message)>;

    explicit FakeSingleInstance(FakeSingleInstanceSystem& system);
    ~FakeSingleInstance() override;
    FakeSingleInstance(const FakeSingleInstance&) = delete;
    FakeSingleInstance& operator=(const FakeSingleInstance&) = delete;

    InstanceClaim claim(const std::string& mutexName) override;
    void release() override;
    uint32_t registerMessage(const std::string& name) override;
    void broadcast(uint32_t message) override;

    // Stands for this instance's top-level windows: gets every broadcast in the session.
    void setReceiver(Receiver receiver);

  private:
    FakeSingleInstanceSystem& system_;
    std::string heldMutex_; // upper-cased; empty when none is held
    Receiver receiver_;
};

} // namespace platform
