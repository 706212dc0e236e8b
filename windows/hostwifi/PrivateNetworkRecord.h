#pragma once
// The router's private network as this computer keeps it, to join it later: PSSID, PKEY,
// PAUTHEN, PENCRYPT and PKEYINDEX under the utility's key of the current user. The key is kept
// protected for the user; a plain key an older install left is still read.
#include "hostnet/HostProfile.h"
#include "platform/DataProtection.h"
#include "platform/Registry.h"

#include <optional>

namespace hostwifi {

class PrivateNetworkRecord {
  public:
    PrivateNetworkRecord(platform::Registry& registry, platform::DataProtection& protection)
        : registry_(registry), protection_(protection) {}

    // Does nothing when the utility's key cannot be opened.
    void record(const hostnet::HostProfile& network);
    // Empty when the utility's key cannot be opened; missing values read as empty or 0.
    std::optional<hostnet::HostProfile> read();

  private:
    platform::Registry& registry_;
    platform::DataProtection& protection_;
};

} // namespace hostwifi
