#pragma once
// One running utility per session: a named mutex, and a registered window message by which a
// second start asks the running one to show itself.
#include <cstdint>
#include <string>

namespace platform {

enum class InstanceClaim {
    First,          // the mutex was created and is owned by this process
    AlreadyRunning, // the mutex exists already: another instance holds it
    Failed          // the mutex could not be created at all
};

class SingleInstance {
  public:
    virtual ~SingleInstance() = default; // releases what is still held
    // Creates the named mutex, initially owned by this process.
    virtual InstanceClaim claim(const std::string& mutexName) = 0;
    // Gives up ownership and closes the mutex; does nothing when none is held.
    virtual void release() = 0;
    // The same name gives the same id in every process; 0 on failure.
    virtual uint32_t registerMessage(const std::string& name) = 0;
    // Sends the message with both parameters 0 to every top-level window and returns once
    // each has handled it.
    virtual void broadcast(uint32_t message) = 0;
};

} // namespace platform
