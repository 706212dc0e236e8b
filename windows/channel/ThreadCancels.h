#pragma once
// Per thread: what cancels the exchanges it sends (the window that started a worker has
// closed), and whether its last command was cancelled rather than failed.
#include "platform/Threads.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace channel {

class ThreadCancels {
  public:
    using Check = std::function<bool()>;

    // The calling thread's check, set while a scope lives; empty when it has none.
    void setCheck(Check check);
    Check check() const;
    // The calling thread's last command ended as cancelled.
    void noteOutcome(bool cancelled);
    bool lastCancelled() const;
    // The calling thread's scope is over: it keeps nothing.
    void forget();

  private:
    struct Entry {
        uint32_t thread = 0;
        Check check;
        bool cancelled = false;
    };
    Entry* find(uint32_t thread) const;
    Entry& entry(uint32_t thread);
    void dropIfEmpty(uint32_t thread);

    mutable platform::Lock lock_;
    // Only threads with a check or a cancelled last command: a handful at most.
    mutable std::vector<Entry> entries_;
};

} // namespace channel
