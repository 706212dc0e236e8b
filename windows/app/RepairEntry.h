#pragma once
// The utility started to do one task that needs administrator rights (see
// hostnet/RepairRequest.h): it does it, with no window and without the single-instance check,
// and ends.
#include "platform/Registry.h"
#include "platform/SystemInfo.h"
#include "platform/hostnet/HostNetServices.h"
#include "platform/wifi/WifiServices.h"

#include <string>
#include <vector>

// The exit code of the repair instance.
int RunRepair(platform::Registry& registry, platform::SystemInfo& systemInfo,
              platform::HostNetServices& hostNet, platform::WifiServices& wifi,
              const std::vector<std::string>& arguments);
