/*
 * Holds one Windows implementation of each general service; every call to services() builds a
 * Services value from these same members.
 */
#pragma once
// The real services, for Pathwise.exe.
#include "platform/Services.h"
#include "platform/win32/Win32DebugOutput.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32SingleInstance.h"
#include "platform/win32/Win32SystemInfo.h"

namespace platform {

struct Win32Services {
    Win32Registry registry;
    Win32DebugOutput debugOutput;
    Win32SystemInfo systemInfo;
    Win32SingleInstance singleInstance;

    Services services() { return Services{registry, debugOutput, systemInfo, singleInstance}; }
};

} // namespace platform
