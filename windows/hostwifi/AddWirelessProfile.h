#pragma once
// Gives the computer's Wi-Fi adapters a saved network for an SSID and key: through WZC on XP
// SP2 and 2003 SP1 and later, through Native WiFi (installed and connected) on Vista and 7.
#include "hostnet/AdapterLists.h"
#include "hostwifi/HostWifiLog.h"
#include "hostwifi/NativeWifi.h"
#include "hostwifi/WzcInstaller.h"

#include <string>

namespace hostwifi {

struct WirelessProfileParts {
    const hostnet::AdapterLists& lists;
    TFormNativeWiFi& nativeWifi;
    WzcInstaller& wzc;
    LogFn log;
    int osClass;
};

class WirelessProfiles {
  public:
    explicit WirelessProfiles(WirelessProfileParts parts) : p_(std::move(parts)) {}

    void AddWirelessProfile(const std::string& ssid, const std::string& key, int keyIndex,
                            int cipherCode, int authCode);

  private:
    WirelessProfileParts p_;
};

} // namespace hostwifi
