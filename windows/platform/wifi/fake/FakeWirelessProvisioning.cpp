#include "platform/wifi/fake/FakeWirelessProvisioning.h"

namespace platform {

namespace {
class FakeProvisioningProfile : public ProvisioningProfile {
  public:
    explicit FakeProvisioningProfile(FakeWirelessProvisioning& owner) : owner_(owner) {}
    int32_t createProfile(const std::string& xml, const WlanGuid& adapter) override {
        owner_.documents.push_back({xml, adapter});
        if (owner_.statuses.empty()) return 0;
        const int32_t status = owner_.statuses.front();
        owner_.statuses.pop_front();
        return status;
    }

  private:
    FakeWirelessProvisioning& owner_;
};
} // namespace

std::unique_ptr<ProvisioningProfile> FakeWirelessProvisioning::create() {
    if (unavailable) return nullptr;
    return std::make_unique<FakeProvisioningProfile>(*this);
}

} // namespace platform
