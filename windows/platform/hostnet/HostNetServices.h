#pragma once
// The host network services, filled by the app with the Win32 set or the fake set.
#include "platform/hostnet/DeviceControl.h"
#include "platform/hostnet/Drives.h"
#include "platform/hostnet/Elevation.h"
#include "platform/hostnet/FileDialog.h"
#include "platform/hostnet/IpHelper.h"
#include "platform/hostnet/NdisAccess.h"
#include "platform/hostnet/ProgramLauncher.h"
#include "platform/hostnet/Taskbar.h"

namespace platform {

struct HostNetServices {
    IpHelper& ipHelper;
    NdisAccess& ndis;
    DeviceControl& deviceControl;
    Elevation& elevation;
    ProgramLauncher& launcher;
    Drives& drives;
    Taskbar& taskbar;
    FileDialog& fileDialog;
};

} // namespace platform
