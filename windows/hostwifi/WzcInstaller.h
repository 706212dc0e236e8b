#pragma once
// Installs a profile through Wireless Zero Configuration: removes an older preferred network of
// the same SSID, hands the provisioning document to Windows and retries as its status says.
#include "hostwifi/HostWifiLog.h"
#include "hostwifi/ZeroConfig.h"
#include "platform/Registry.h"
#include "platform/wifi/WirelessProvisioning.h"

#include <string>

namespace hostwifi {

class WzcInstaller {
  public:
    WzcInstaller(ZeroConfig& zeroConfig, platform::Registry& registry,
                 platform::WirelessProvisioning& provisioning, LogFn log)
        : zeroConfig_(zeroConfig), registry_(registry), provisioning_(provisioning),
          log_(std::move(log)) {}

    // True when WZC accepted the profile.
    bool CreateWirelessProfile(const std::string& adapterName, const std::string& ssid,
                               int authCode, int cipherCode, const std::string& key, int keyIndex);

    // Deletes the adapter's "Static#" values of this SSID, with the service stopped; false when
    // the adapter's key cannot be opened or a value cannot be deleted.
    bool removeDuplicates(const std::string& adapterName, const std::string& ssid);
    // The provisioning status; -1 when the object cannot be used.
    int createProfile(const std::string& adapterName, const std::string& ssid, int authCode,
                      int cipherCode, const std::string& key, int keyIndex);

  private:
    void logStatus(int status);

    ZeroConfig& zeroConfig_;
    platform::Registry& registry_;
    platform::WirelessProvisioning& provisioning_;
    LogFn log_;
};

} // namespace hostwifi
