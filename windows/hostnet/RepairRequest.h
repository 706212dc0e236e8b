#pragma once
// The command line that makes an instance of the utility carry out one change to the computer
// and end: how a limited instance asks an elevated one for a change it may not make itself.
#include <string>
#include <vector>

namespace hostnet {

struct RepairRequest {
    enum class Kind { SetDevice, SwitchToDhcp, ReadProfiles };
    Kind kind = Kind::SetDevice;
    // SetDevice: the driver's service name; SwitchToDhcp: the adapter's key id; ReadProfiles:
    // the hand-over file that receives the computer's saved Wi-Fi profiles.
    std::string first;
    // SwitchToDhcp: the adapter's name.
    std::string second;
    // SetDevice: enable rather than disable.
    bool enable = false;
};

// The repair instance's exit codes.
enum RepairExit { kRepairDone = 0, kRepairNotDone = 1, kRepairBadRequest = 2 };

// True when the command line starts with the repair verb.
bool isRepairCommandLine(const std::vector<std::string>& arguments);
std::vector<std::string> repairArguments(const RepairRequest& request);
// False unless the arguments are exactly one repair with names that can only name a driver
// service, a network class key id and an adapter, or a hand-over file (a full path without
// "..", ending in the hand-over file's name): the command line may come from anyone.
bool parseRepairArguments(const std::vector<std::string>& arguments, RepairRequest& request);

} // namespace hostnet
