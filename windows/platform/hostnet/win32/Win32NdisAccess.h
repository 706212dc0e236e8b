/*
 * NdisAccess over the W32N library and Win32 events; a Handle holds a Win32 HANDLE as an integer,
 * and 0 from createCompletionEvent means creation failed.
 */
#pragma once
#include "platform/hostnet/NdisAccess.h"

namespace platform {

class Win32NdisAccess : public NdisAccess {
  public:
    Handle openAdapter(const std::string& ndisDeviceName) override;
    uint32_t makeRequest(Handle adapter, W32N_REQUEST& request, Handle completionEvent,
                         uint32_t wait) override;
    void closeAdapter(Handle adapter) override;
    Handle createCompletionEvent() override;
    void resetEvent(Handle event) override;
    void closeEvent(Handle event) override;
};

} // namespace platform
