#pragma once
// A scripted service control manager: services with a state and a start type, error numbers
// to answer with, every call recorded.
#include "platform/wifi/ServiceControl.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct FakeServiceState {
    uint32_t state = kServiceStopped;
    bool disabled = false;
    bool queryFails = false;
    uint32_t startError = 0; // answered by start() instead of starting, when not 0
    uint32_t stopError = 0;
    uint32_t demandStartError = 0;
};

class FakeServiceControl : public ServiceControl {
  public:
    std::unique_ptr<ServiceManager> openManager() override;

    bool managerRefused = false;
    std::map<std::string, FakeServiceState> services;
    // "start WZCSVC", "stop WZCSVC", "demand WZCSVC", in order.
    std::vector<std::string> calls;
};

} // namespace platform
