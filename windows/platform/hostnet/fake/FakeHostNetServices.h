/*
 * Bundles one of each fake host service as public members, so a test can set answers on them
 * directly, and assembles them into a HostNetServices through services().
 */
#pragma once
// The whole fake host network set, for tests and the Linux demo.
#include "platform/hostnet/HostNetServices.h"
#include "platform/hostnet/fake/FakeDeviceControl.h"
#include "platform/hostnet/fake/FakeDrives.h"
#include "platform/hostnet/fake/FakeElevation.h"
#include "platform/hostnet/fake/FakeFileDialog.h"
#include "platform/hostnet/fake/FakeIpHelper.h"
#include "platform/hostnet/fake/FakeNdisAccess.h"
#include "platform/hostnet/fake/FakeProgramLauncher.h"
#include "platform/hostnet/fake/FakeTaskbar.h"

namespace platform {

struct FakeHostNetServices {
    FakeIpHelper ipHelper;
    FakeNdisAccess ndis;
    FakeDeviceControl deviceControl;
    FakeElevation elevation;
    FakeProgramLauncher launcher;
    FakeDrives drives;
    FakeTaskbar taskbar;
    FakeFileDialog fileDialog;

    // The members are passed in the order the HostNetServices initializer takes them, the same
    // order Win32HostNetServices uses.
    HostNetServices services() {
        return HostNetServices{ipHelper, ndis,   deviceControl, elevation,
                               launcher, drives, taskbar,       fileDialog};
    }
};

} // namespace platform
