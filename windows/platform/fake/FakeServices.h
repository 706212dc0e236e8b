#pragma once
// The whole fake set in one place, for tests and the Linux demo.
#include "platform/Services.h"
#include "platform/fake/FakeDebugOutput.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeSingleInstance.h"
#include "platform/fake/FakeSystemInfo.h"

namespace platform {

struct FakeServices {
    FakeRegistry registry;
    FakeDebugOutput debugOutput;
    FakeSystemInfo systemInfo;
    FakeSingleInstanceSystem session;
    FakeSingleInstance singleInstance{session};

    Services services() { return Services{registry, debugOutput, systemInfo, singleInstance}; }
};

} // namespace platform
