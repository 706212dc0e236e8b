#pragma once
// The operating-system services the utility uses, filled by the app with the Win32 set or the
// fake set. It refers to them; whoever fills it owns them.
#include "platform/DebugOutput.h"
#include "platform/Registry.h"
#include "platform/SingleInstance.h"
#include "platform/SystemInfo.h"

namespace platform {

struct Services {
    Registry& registry;
    DebugOutput& debugOutput;
    SystemInfo& systemInfo;
    SingleInstance& singleInstance;
};

} // namespace platform
