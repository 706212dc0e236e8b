#pragma once
// The whole fake host Wi-Fi set, for tests and the headless run.
#include "platform/fake/FakeDataProtection.h"
#include "platform/wifi/WifiServices.h"
#include "platform/wifi/fake/FakeNativeWifi.h"
#include "platform/wifi/fake/FakeProcessToken.h"
#include "platform/wifi/fake/FakeServiceControl.h"
#include "platform/wifi/fake/FakeWirelessProvisioning.h"

namespace platform {

struct FakeWifiServices {
    FakeNativeWifi nativeWifi;
    FakeServiceControl serviceControl;
    FakeWirelessProvisioning provisioning;
    FakeProcessToken token;
    FakeDataProtection dataProtection;

    WifiServices services() {
        return WifiServices{nativeWifi, serviceControl, provisioning, token, dataProtection};
    }
};

} // namespace platform
