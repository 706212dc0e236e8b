#pragma once
// The service control manager: open a service, read its state, start it, make it start on
// demand, stop it. Destroying a handle object closes the handle.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

constexpr uint32_t kServiceStopped = 1;      // SERVICE_STOPPED
constexpr uint32_t kServiceStartPending = 2; // SERVICE_START_PENDING
constexpr uint32_t kServiceStopPending = 3;  // SERVICE_STOP_PENDING
constexpr uint32_t kServiceRunning = 4;      // SERVICE_RUNNING

constexpr uint32_t kErrorServiceAlreadyRunning = 1056; // ERROR_SERVICE_ALREADY_RUNNING
constexpr uint32_t kErrorServiceDisabled = 1058;       // ERROR_SERVICE_DISABLED

class Service {
  public:
    virtual ~Service() = default;
    // False when the status cannot be read.
    virtual bool queryState(uint32_t& state) = 0;
    // Each returns 0 or the system's error number.
    virtual uint32_t start() = 0;
    virtual uint32_t setDemandStart() = 0;
    virtual uint32_t stop() = 0;
};

class ServiceManager {
  public:
    virtual ~ServiceManager() = default;
    // Full access; null when the service is missing or refused.
    virtual std::unique_ptr<Service> openService(const std::string& name) = 0;
};

class ServiceControl {
  public:
    virtual ~ServiceControl() = default;
    // The local manager with full access; null when refused.
    virtual std::unique_ptr<ServiceManager> openManager() = 0;
};

} // namespace platform
