#pragma once
// Answers GetAdaptersInfo with what the test sets.
#include "platform/hostnet/IpHelper.h"

namespace platform {

class FakeIpHelper : public IpHelper {
  public:
    AdaptersInfoResult getAdaptersInfo() override {
        ++calls;
        return result;
    }

    // A successful read of these adapters.
    void setAdapters(std::vector<IpAdapterRecord> adapters) {
        result = AdaptersInfoResult();
        result.allocated = true;
        result.sizingError = kErrorBufferOverflow;
        result.sizeAfterSizing = result.sizeAfterRead = 640 * uint32_t(adapters.size());
        result.adapters = std::move(adapters);
    }

    AdaptersInfoResult result;
    int calls = 0;
};

} // namespace platform
