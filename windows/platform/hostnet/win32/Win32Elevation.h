/*
 * Elevation from the process token and the shell's runas prompt.
 */
#pragma once
#include "platform/hostnet/Elevation.h"

namespace platform {

class Win32Elevation : public Elevation {
  public:
    bool needed() override;
    ElevatedOutcome runSelf(const std::vector<std::string>& arguments, uint32_t& exitCode) override;
};

} // namespace platform
