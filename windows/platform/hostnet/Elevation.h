#pragma once
// Running the utility again with administrator rights, for the changes to the computer that
// need them while this instance runs without.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ElevatedOutcome { Ran, Refused, Failed };

class Elevation {
  public:
    virtual ~Elevation() = default;
    // True when this process could be given rights it lacks: a system with elevation and a token
    // that is not elevated. False where the system has no elevation.
    virtual bool needed() = 0;
    // Starts this program again with the "runas" verb and the arguments and waits for it to end.
    // Ran: exitCode is its exit code. Refused: the user declined the elevation prompt.
    virtual ElevatedOutcome runSelf(const std::vector<std::string>& arguments,
                                    uint32_t& exitCode) = 0;
};

} // namespace platform
