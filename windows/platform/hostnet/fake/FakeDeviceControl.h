#pragma once
// Present devices the test describes. Accepted property changes update the node's status as
// the system would.
#include "platform/hostnet/DeviceControl.h"

#include <vector>

namespace platform {

struct FakeDevice {
    std::string service;
    NodeStatus status{kDnDisableable, 0};
    bool statusReadable = true;
    bool acceptsChange = true;
};

struct FakeStateChange {
    std::size_t index;
    bool enable;
};

class FakeDeviceControl : public DeviceControl {
  public:
    std::unique_ptr<DeviceList> presentDevices() override;

    std::vector<FakeDevice> devices;
    bool listFails = false;
    std::vector<FakeStateChange> changes;
    int liveLists = 0;
};

} // namespace platform
