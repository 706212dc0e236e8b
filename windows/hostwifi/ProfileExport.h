#pragma once
// Copies this computer's saved Wi-Fi profiles, keys included, into the router's profile list
// (set_wlprofile), one command per interface.
#include "hostwifi/HostWifiLog.h"
#include "hostwifi/NativeWifi.h"
#include "hostwifi/SavedProfileReader.h"
#include "platform/Registry.h"
#include "platform/wifi/ProcessToken.h"

#include <functional>
#include <optional>
#include <vector>

namespace hostwifi {

constexpr unsigned kMaxExportedProfiles = 10;

struct ProfileExportParts {
    TFormNativeWiFi& nativeWifi;
    platform::ProcessToken& token;
    platform::Registry& registry;
    // Sends set_wlprofile with exactly these entries; true when the router took them.
    std::function<bool(const std::vector<ExportedProfile>&)> sendProfiles;
    // The advanced settings window reads its profile list again.
    std::function<void()> profilesChanged;
    LogFn log;
    int osClass;
};

class ProfileExport {
  public:
    explicit ProfileExport(ProfileExportParts parts) : p_(std::move(parts)) {}

    // True when profiles were sent and every command succeeded; AlreadySendWlProfile is then
    // "1".
    bool exportComputerProfiles();

  private:
    bool mayReadKeys();
    // Sends the interface's kept profiles: whether the router took them; empty when nothing was
    // sent.
    std::optional<bool> exportInterface(platform::NativeWifi& api,
                                        platform::NativeWifi::Handle handle,
                                        const platform::WlanInterfaceInfo& wlanInterface);

    ProfileExportParts p_;
};

} // namespace hostwifi
