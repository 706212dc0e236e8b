/*
 * Holds one Windows implementation of each Wi-Fi service. Every call to services() builds a
 * WifiServices bundle from these same members.
 */
#pragma once
// The real host Wi-Fi services, for Pathwise.exe.
#include "platform/wifi/WifiServices.h"
#include "platform/wifi/win32/Win32NativeWifi.h"
#include "platform/wifi/win32/Win32ProcessToken.h"
#include "platform/wifi/win32/Win32ServiceControl.h"
#include "platform/wifi/win32/Win32WirelessProvisioning.h"
#include "platform/win32/Win32DataProtection.h"

namespace platform {

struct Win32WifiServices {
    Win32NativeWifi nativeWifi;
    Win32ServiceControl serviceControl;
    Win32WirelessProvisioning provisioning;
    Win32ProcessToken token;
    Win32DataProtection dataProtection;

    WifiServices services() {
        return WifiServices{nativeWifi, serviceControl, provisioning, token, dataProtection};
    }
};

} // namespace platform
