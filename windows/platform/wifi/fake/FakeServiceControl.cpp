#include "platform/wifi/fake/FakeServiceControl.h"

namespace platform {

namespace {

class FakeService : public Service {
  public:
    FakeService(FakeServiceControl& control, const std::string& name)
        : control_(control), name_(name) {}

    bool queryState(uint32_t& state) override {
        if (self().queryFails) return false;
        state = self().state;
        return true;
    }
    uint32_t start() override {
        control_.calls.push_back("start " + name_);
        FakeServiceState& s = self();
        if (s.startError) return s.startError;
        if (s.disabled) return kErrorServiceDisabled;
        if (s.state == kServiceRunning) return kErrorServiceAlreadyRunning;
        s.state = kServiceRunning;
        return 0;
    }
    uint32_t setDemandStart() override {
        control_.calls.push_back("demand " + name_);
        if (self().demandStartError) return self().demandStartError;
        self().disabled = false;
        return 0;
    }
    uint32_t stop() override {
        control_.calls.push_back("stop " + name_);
        FakeServiceState& s = self();
        if (s.stopError) return s.stopError;
        s.state = kServiceStopped;
        return 0;
    }

  private:
    FakeServiceState& self() { return control_.services[name_]; }
    FakeServiceControl& control_;
    std::string name_;
};

class FakeServiceManager : public ServiceManager {
  public:
    explicit FakeServiceManager(FakeServiceControl& control) : control_(control) {}
    std::unique_ptr<Service> openService(const std::string& name) override {
        if (!control_.services.count(name)) return nullptr;
        return std::make_unique<FakeService>(control_, name);
    }

  private:
    FakeServiceControl& control_;
};

} // namespace

std::unique_ptr<ServiceManager> FakeServiceControl::openManager() {
    if (managerRefused) return nullptr;
    return std::make_unique<FakeServiceManager>(*this);
}

} // namespace platform
