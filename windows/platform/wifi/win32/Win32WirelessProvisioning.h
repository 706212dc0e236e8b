/*
 * Windows WirelessProvisioning that makes a provisioning COM object on each call.
 */
#pragma once
#include "platform/wifi/WirelessProvisioning.h"

namespace platform {

class Win32WirelessProvisioning : public WirelessProvisioning {
  public:
    std::unique_ptr<ProvisioningProfile> create() override;
};

} // namespace platform
