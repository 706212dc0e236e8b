#pragma once
// Records the elevated runs asked for and answers as told: the user declines the prompt
// (Refused), the start fails, or the elevated instance runs and ends with answerExitCode, or
// with what elevatedInstance returns when a test plays that instance.
#include "platform/hostnet/Elevation.h"

#include <functional>

namespace platform {

class FakeElevation : public Elevation {
  public:
    bool needed() override { return isNeeded; }
    ElevatedOutcome runSelf(const std::vector<std::string>& arguments,
                            uint32_t& exitCode) override {
        runs.push_back(arguments);
        exitCode = outcome == ElevatedOutcome::Ran && elevatedInstance ? elevatedInstance(arguments)
                                                                       : answerExitCode;
        return outcome;
    }

    bool isNeeded = false;
    ElevatedOutcome outcome = ElevatedOutcome::Ran;
    uint32_t answerExitCode = 0;
    std::function<uint32_t(const std::vector<std::string>&)> elevatedInstance;
    std::vector<std::vector<std::string>> runs;
};

} // namespace platform
