#pragma once
// What WM_DEVICECHANGE tells: the event code and, for arrival and removal, the broadcast
// header's device type and the word after its reserved word.
#include <cstdint>

namespace hostnet {

constexpr uint32_t kDbtDevNodesChanged = 0x0007;
constexpr uint32_t kDbtDeviceArrival = 0x8000;
constexpr uint32_t kDbtDeviceRemoveComplete = 0x8004;
constexpr uint32_t kDbtDevtypDevnode = 1;
constexpr uint32_t kDbtDevtypNet = 4;

struct DeviceBroadcast {
    uint32_t deviceType = 0;
    uint32_t flagsWord = 0;
};

// Reads a DEV_BROADCAST_HDR-led block (size, type, reserved, then the flags word); a null
// pointer or a block shorter than 16 bytes reads as nothing.
DeviceBroadcast readDeviceBroadcast(const void* header);

} // namespace hostnet
