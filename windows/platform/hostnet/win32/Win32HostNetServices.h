/*
 * Holds one Win32 implementation of each host service and assembles them into a HostNetServices
 * through services(). It matches FakeHostNetServices member for member, so tests and the real
 * program can put one set in place of the other.
 */
#pragma once
// The real host network services, for Pathwise.exe.
#include "platform/hostnet/HostNetServices.h"
#include "platform/hostnet/win32/Win32DeviceControl.h"
#include "platform/hostnet/win32/Win32Drives.h"
#include "platform/hostnet/win32/Win32Elevation.h"
#include "platform/hostnet/win32/Win32FileDialog.h"
#include "platform/hostnet/win32/Win32IpHelper.h"
#include "platform/hostnet/win32/Win32NdisAccess.h"
#include "platform/hostnet/win32/Win32ProgramLauncher.h"
#include "platform/hostnet/win32/Win32Taskbar.h"

namespace platform {

struct Win32HostNetServices {
    Win32IpHelper ipHelper;
    Win32NdisAccess ndis;
    Win32DeviceControl deviceControl;
    Win32Elevation elevation;
    Win32ProgramLauncher launcher;
    Win32Drives drives;
    Win32Taskbar taskbar;
    Win32FileDialog fileDialog;

    // The members go in the order HostNetServices takes them.
    HostNetServices services() {
        return HostNetServices{ipHelper, ndis,   deviceControl, elevation,
                               launcher, drives, taskbar,       fileDialog};
    }
};

} // namespace platform
