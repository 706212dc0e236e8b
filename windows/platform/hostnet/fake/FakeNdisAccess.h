#pragma once
// Adapters by NDIS device name with the answers their drivers give; keeps count of what is
// open so tests can see every sequence closed.
#include "platform/hostnet/NdisAccess.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FakeNdisAdapter {
    bool openable = true;
    std::optional<uint32_t> physicalMedium;     // missing: the query fails
    std::optional<uint32_t> mediaConnectStatus; // 0 connected
    std::optional<std::string> ssid;
};

class FakeNdisAccess : public NdisAccess {
  public:
    Handle openAdapter(const std::string& ndisDeviceName) override;
    uint32_t makeRequest(Handle adapter, W32N_REQUEST& request, Handle completionEvent,
                         uint32_t wait) override;
    void closeAdapter(Handle adapter) override;
    Handle createCompletionEvent() override;
    void resetEvent(Handle event) override;
    void closeEvent(Handle event) override;

    std::map<std::string, FakeNdisAdapter> adapters; // by "\Device\{GUID}"
    bool eventsFail = false;

    std::vector<uint32_t> queriedOids;
    int openAdapters = 0;
    int openEvents = 0;
    int eventResets = 0;

  private:
    std::map<Handle, std::string> handles_;
    Handle nextHandle_ = 100;
};

} // namespace platform
