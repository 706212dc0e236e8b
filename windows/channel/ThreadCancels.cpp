/*
 * Keeps a small, lock-guarded list of records keyed by the calling thread's id. Each public method
 * looks up or creates the caller's entry under lock_. After setting a field, the setters drop any
 * entry that holds neither a check nor a cancelled outcome, so the list stays short, and forget()
 * clears whatever is left.
 */
#include "channel/ThreadCancels.h"

#include <algorithm>

namespace channel {

// A linear search, and callers must already hold lock_. The pointer goes into entries_ and is
// valid only until the vector next grows or shrinks.
ThreadCancels::Entry* ThreadCancels::find(uint32_t thread) const {
    const auto at = std::find_if(entries_.begin(), entries_.end(),
                                 [thread](const Entry& e) { return e.thread == thread; });
    return at == entries_.end() ? nullptr : &*at;
}

ThreadCancels::Entry& ThreadCancels::entry(uint32_t thread) {
    if (Entry* found = find(thread)) return *found;
    // A new entry starts empty; the caller fills one field, and dropIfEmpty then decides whether
    // the entry stays.
    entries_.push_back(Entry{thread, nullptr, false});
    return entries_.back();
}

void ThreadCancels::dropIfEmpty(uint32_t thread) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [thread](const Entry& e) {
                                      return e.thread == thread && !e.check && !e.cancelled;
                                  }),
                   entries_.end());
}

void ThreadCancels::setCheck(Check check) {
    const uint32_t thread = platform::currentThreadId();
    platform::ScopedLock hold(lock_);
    entry(thread).check = std::move(check);
    dropIfEmpty(thread);
}

ThreadCancels::Check ThreadCancels::check() const {
    platform::ScopedLock hold(lock_);
    const Entry* found = find(platform::currentThreadId());
    // It returns a copy, so the caller can run the check after the lock is released.
    return found ? found->check : Check();
}

void ThreadCancels::noteOutcome(bool cancelled) {
    const uint32_t thread = platform::currentThreadId();
    platform::ScopedLock hold(lock_);
    entry(thread).cancelled = cancelled;
    dropIfEmpty(thread);
}

bool ThreadCancels::lastCancelled() const {
    platform::ScopedLock hold(lock_);
    const Entry* found = find(platform::currentThreadId());
    return found && found->cancelled;
}

void ThreadCancels::forget() {
    const uint32_t thread = platform::currentThreadId();
    platform::ScopedLock hold(lock_);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [thread](const Entry& e) { return e.thread == thread; }),
                   entries_.end());
}

} // namespace channel
