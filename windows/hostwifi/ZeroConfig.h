#pragma once
// Wireless Zero Configuration on XP and 2003: its service, and whether it manages an adapter.
#include "hostwifi/HostWifiLog.h"
#include "platform/Registry.h"
#include "platform/wifi/ServiceControl.h"

#include <string>

namespace hostwifi {

constexpr char kZeroConfigServiceName[] = "WZCSVC";
constexpr uint32_t kZeroConfigManaged = 0x8000; // ControlFlags: WZC manages the adapter

// "SOFTWARE\Microsoft\WZCSVC\Parameters\Interfaces\" + the adapter name.
std::string zeroConfigInterfaceKey(const std::string& adapterName);

class ZeroConfig {
  public:
    ZeroConfig(platform::ServiceControl& services, platform::Registry& registry, LogFn log)
        : services_(services), registry_(registry), log_(std::move(log)) {}

    // Starts (true) or stops (false) the WZC service; true on success.
    bool ZeroConfigService(bool start);
    // 2 when the service runs, plus 1 when it manages the adapter (or the adapter's key cannot
    // be opened); 3: ready for profiles.
    int IsZeroConfig(const std::string& adapterName);
    // Brings the adapter under WZC control and waits up to about 8 s for it.
    void WindowsZeroConfig(bool enable, const std::string& adapterName);

  private:
    bool startService(platform::Service& service);
    bool stopService(platform::Service& service, uint32_t state);
    void markAdapter(const std::string& adapterName);

    platform::ServiceControl& services_;
    platform::Registry& registry_;
    LogFn log_;
};

} // namespace hostwifi
