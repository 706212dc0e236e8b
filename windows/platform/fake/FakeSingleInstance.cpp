/*
 * Simulates a session's named mutexes, registered messages and windows. Instances enrol with the
 * shared system object, and mutex handles are counted by folded name. A broadcast reaches every
 * enrolled receiver, the sender's included.
 */
#include "platform/fake/FakeSingleInstance.h"

#include "platform/fake/CaseFold.h"

#include <algorithm>

namespace platform {

namespace {

// Registered message ids start where the system's do.
constexpr uint32_t kFirstRegisteredMessage = 0xC000;

} // namespace

bool FakeSingleInstanceSystem::mutexExists(const std::string& name) const {
    ScopedLock hold(lock_);
    return openMutexHandles_.count(caseFolded(name)) != 0;
}

FakeSingleInstance::FakeSingleInstance(FakeSingleInstanceSystem& system) : system_(system) {
    ScopedLock hold(system_.lock_);
    system_.instances_.push_back(this);
}

FakeSingleInstance::~FakeSingleInstance() {
    release();
    ScopedLock hold(system_.lock_);
    auto& instances = system_.instances_;
    instances.erase(std::find(instances.begin(), instances.end(), this));
}

InstanceClaim FakeSingleInstance::claim(const std::string& mutexName) {
    // Releasing first means that claiming again moves this instance's single handle instead of
    // adding a second one.
    release();
    ScopedLock hold(system_.lock_);
    heldMutex_ = caseFolded(mutexName);
    // The count before the increment decides the result: the first holder sees 0 and gets First,
    // and later ones get AlreadyRunning; release removes the entry when the count falls to 0.
    const int handlesBefore = system_.openMutexHandles_[heldMutex_]++;
    return handlesBefore == 0 ? InstanceClaim::First : InstanceClaim::AlreadyRunning;
}

void FakeSingleInstance::release() {
    ScopedLock hold(system_.lock_);
    if (heldMutex_.empty()) return;
    auto handles = system_.openMutexHandles_.find(heldMutex_);
    if (--handles->second == 0) system_.openMutexHandles_.erase(handles);
    heldMutex_.clear();
}

uint32_t FakeSingleInstance::registerMessage(const std::string& name) {
    ScopedLock hold(system_.lock_);
    auto& ids = system_.messageIds_;
    // emplace keeps an existing entry, so a repeated name in any case gets its first id; the third
    // new name, for example, gets 0xC000 + 2.
    auto inserted =
        ids.emplace(caseFolded(name), kFirstRegisteredMessage + static_cast<uint32_t>(ids.size()));
    return inserted.first->second;
}

void FakeSingleInstance::broadcast(uint32_t message) {
    // Receivers are copied under the lock and called after it is released, so each receiver runs
    // without the lock held.
    std::vector<Receiver> receivers;
    {
        ScopedLock hold(system_.lock_);
        for (FakeSingleInstance* instance : system_.instances_)
            if (instance->receiver_) receivers.push_back(instance->receiver_);
    }
    for (const Receiver& receive : receivers)
        receive(message);
}

void FakeSingleInstance::setReceiver(Receiver receiver) {
    ScopedLock hold(system_.lock_);
    receiver_ = std::move(receiver);
}

} // namespace platform
