#pragma once
// Reads a profile document that Windows gives back (key in clear) into an entry of the router's
// profile list, with the router's codes.
#include "hostwifi/HostWifiLog.h"

#include <optional>
#include <string>

namespace hostwifi {

struct ExportedProfile {
    std::string ssid;
    std::string key;
    int auth = 0;
    int encrypt = 0;
    int keyIndex = 0;
};

// Empty for a profile that is not an infrastructure (ESS) network or whose key Windows gave back
// still protected. Logs each element it reads with the profile's number; the key only masked.
std::optional<ExportedProfile> readSavedProfile(const std::string& name, const std::string& xml,
                                                unsigned number, const LogFn& log);

} // namespace hostwifi
