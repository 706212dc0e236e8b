#pragma once
// Copies this computer's saved Wi-Fi profiles, keys included, into the router's profile list
// (set_wlprofile), one command per interface. From Vista on only an administrator may read the
// keys: an unelevated utility has an elevated instance of itself read them and hand them back
// through a file only this user can open.
#include "hostwifi/ComputerProfiles.h"
#include "hostwifi/HostWifiLog.h"
#include "hostwifi/NativeWifi.h"
#include "platform/Registry.h"
#include "platform/wifi/ProcessToken.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostwifi {

struct ProfileExportParts {
    TFormNativeWiFi& nativeWifi;
    platform::ProcessToken& token;
    platform::Registry& registry;
    // Sends set_wlprofile with exactly these entries; true when the router took them.
    std::function<bool(const std::vector<ExportedProfile>&)> sendProfiles;
    // The advanced settings window reads its profile list again.
    std::function<void()> profilesChanged;
    // Has an elevated instance fill the hand-over file with the profiles; false when it could
    // not run, the user declined the elevation or the reading failed.
    std::function<bool(const std::string& handOverFile)> readAsAdministrator;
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
    std::optional<SavedProfiles> readAsAdministrator();

    ProfileExportParts p_;
};

} // namespace hostwifi
