#pragma once
// A scripted provisioning object: answers each CreateProfile with the next status of a list
// (0 once the list is used up) and keeps every document.
#include "platform/wifi/WirelessProvisioning.h"

#include <deque>
#include <string>
#include <vector>

namespace platform {

struct ProvisionedDocument {
    std::string xml;
    WlanGuid adapter;
};

class FakeWirelessProvisioning : public WirelessProvisioning {
  public:
    std::unique_ptr<ProvisioningProfile> create() override;

    bool unavailable = false;
    std::deque<int32_t> statuses;
    std::vector<ProvisionedDocument> documents;
};

} // namespace platform
