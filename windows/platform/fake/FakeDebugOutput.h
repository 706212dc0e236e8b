#pragma once
// Keeps every debug line for tests to read; the Linux demo can also echo them to stderr.
#include "platform/DebugOutput.h"
#include "platform/Threads.h"

#include <string>
#include <vector>

namespace platform {

class FakeDebugOutput : public DebugOutput {
  public:
    explicit FakeDebugOutput(bool echoToStderr = false) : echoToStderr_(echoToStderr) {}
    void writeLine(const std::string& text) override;
    std::vector<std::string> lines() const;
    void clear();

  private:
    bool echoToStderr_;
    mutable Lock lock_;
    std::vector<std::string> lines_;
};

} // namespace platform
