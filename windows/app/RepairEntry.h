#pragma once
// The utility started to make one change to the computer (see hostnet/RepairRequest.h): it makes
// it, with no window and without the single-instance check, and ends.
#include "platform/Registry.h"
#include "platform/hostnet/HostNetServices.h"

#include <string>
#include <vector>

// The exit code of the repair instance.
int RunRepair(platform::Registry& registry, platform::HostNetServices& hostNet,
              const std::vector<std::string>& arguments);
