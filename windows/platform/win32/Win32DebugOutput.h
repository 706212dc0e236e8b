/*
 * DebugOutput that sends each line to the Windows debugger output.
 */
#pragma once
#include "platform/DebugOutput.h"

namespace platform {

class Win32DebugOutput : public DebugOutput {
  public:
    void writeLine(const std::string& text) override;
};

} // namespace platform
