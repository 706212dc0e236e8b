#pragma once
// The system debugger output, the utility's only log; a debug viewer captures it.
#include <string>

namespace platform {

class DebugOutput {
  public:
    virtual ~DebugOutput() = default;
    // One line, UTF-8, without a line end. Callable from any thread.
    virtual void writeLine(const std::string& text) = 0;
};

} // namespace platform
