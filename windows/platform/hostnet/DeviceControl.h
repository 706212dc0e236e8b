#pragma once
// Present device nodes through SetupAPI and the configuration manager: their driver service,
// their status, and enabling or disabling them in the current hardware profile.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

constexpr uint32_t kDnHasProblem = 0x00000400;    // DN_HAS_PROBLEM
constexpr uint32_t kDnDisableable = 0x00002000;   // DN_DISABLEABLE
constexpr uint32_t kProblemDisabled = 22;         // CM_PROB_DISABLED
constexpr uint32_t kProblemHardwareDisabled = 29; // CM_PROB_HARDWARE_DISABLED

struct NodeStatus {
    uint32_t status = 0;
    uint32_t problem = 0;
};

// A snapshot of the present devices of all classes; destroying it frees the list.
class DeviceList {
  public:
    virtual ~DeviceList() = default;
    virtual std::size_t count() = 0;
    // False when the node's status cannot be read.
    virtual bool nodeStatus(std::size_t index, NodeStatus& status) = 0;
    // The driver's service name; empty when the device has none.
    virtual std::string serviceName(std::size_t index) = 0;
    // A property-change request (enable or disable, this hardware profile only, profile 0).
    // True when the class installer accepted it.
    virtual bool changeState(std::size_t index, bool enable) = 0;
};

class DeviceControl {
  public:
    virtual ~DeviceControl() = default;
    // Null when the system cannot give the list.
    virtual std::unique_ptr<DeviceList> presentDevices() = 0;
};

} // namespace platform
