/*
 * Keeps each written line under a lock and echoes it to stderr when asked; lines() returns a copy
 * taken under the lock.
 */
#include "platform/fake/FakeDebugOutput.h"

#include <cstdio>

namespace platform {

void FakeDebugOutput::writeLine(const std::string& text) {
    ScopedLock hold(lock_);
    lines_.push_back(text);
    if (echoToStderr_) std::fprintf(stderr, "%s\n", text.c_str());
}

std::vector<std::string> FakeDebugOutput::lines() const {
    ScopedLock hold(lock_);
    return lines_;
}

void FakeDebugOutput::clear() {
    ScopedLock hold(lock_);
    lines_.clear();
}

} // namespace platform
