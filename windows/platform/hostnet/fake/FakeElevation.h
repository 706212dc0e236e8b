#pragma once
// Records the elevated runs asked for and answers as told.
#include "platform/hostnet/Elevation.h"

namespace platform {

class FakeElevation : public Elevation {
  public:
    bool needed() override { return isNeeded; }
    ElevatedOutcome runSelf(const std::vector<std::string>& arguments,
                            uint32_t& exitCode) override {
        runs.push_back(arguments);
        exitCode = answerExitCode;
        return outcome;
    }

    bool isNeeded = false;
    ElevatedOutcome outcome = ElevatedOutcome::Ran;
    uint32_t answerExitCode = 0;
    std::vector<std::vector<std::string>> runs;
};

} // namespace platform
