/*
 * Each list reads and changes the owner's public devices directly and counts itself in liveLists
 * while it exists. A test therefore sees state changes through the owner and can tell how many
 * lists are still alive.
 */
#include "platform/hostnet/fake/FakeDeviceControl.h"

namespace platform {

namespace {

class FakeDeviceList : public DeviceList {
  public:
    explicit FakeDeviceList(FakeDeviceControl& owner) : owner_(owner) { ++owner_.liveLists; }
    ~FakeDeviceList() override { --owner_.liveLists; }

    std::size_t count() override { return owner_.devices.size(); }

    bool nodeStatus(std::size_t index, NodeStatus& status) override {
        // at throws std::out_of_range for a bad index, so the operator[] after it stays in range.
        if (!owner_.devices.at(index).statusReadable) return false;
        status = owner_.devices[index].status;
        return true;
    }

    std::string serviceName(std::size_t index) override { return owner_.devices.at(index).service; }

    bool changeState(std::size_t index, bool enable) override {
        FakeDevice& device = owner_.devices.at(index);
        // Logged before the accept check, so refused requests appear in changes too. An accepted
        // disable sets the problem bit with kProblemDisabled, and an accepted enable clears both.
        owner_.changes.push_back({index, enable});
        if (!device.acceptsChange) return false;
        if (enable) {
            device.status.status &= ~kDnHasProblem;
            device.status.problem = 0;
        } else {
            device.status.status |= kDnHasProblem;
            device.status.problem = kProblemDisabled;
        }
        return true;
    }

  private:
    FakeDeviceControl& owner_;
};

} // namespace

std::unique_ptr<DeviceList> FakeDeviceControl::presentDevices() {
    if (listFails) return nullptr;
    return std::make_unique<FakeDeviceList>(*this);
}

} // namespace platform
