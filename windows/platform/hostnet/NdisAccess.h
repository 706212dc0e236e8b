#pragma once
// The NDIS access library (NORVANEW32N.DLL) and the completion event its requests signal.
#include "hostnet/ndis/W32NRecord.h"

#include <cstdint>
#include <string>

namespace platform {

class NdisAccess {
  public:
    using Handle = intptr_t;
    static constexpr Handle kInvalidHandle = -1;

    virtual ~NdisAccess() = default;
    // kInvalidHandle when the adapter cannot be opened.
    virtual Handle openAdapter(const std::string& ndisDeviceName) = 0;
    // 0 when the request was accepted; the record's status then tells the outcome.
    virtual uint32_t makeRequest(Handle adapter, W32N_REQUEST& request, Handle completionEvent,
                                 uint32_t wait) = 0;
    virtual void closeAdapter(Handle adapter) = 0;

    // An auto-reset event, created not signalled; 0 when it cannot be created.
    virtual Handle createCompletionEvent() = 0;
    virtual void resetEvent(Handle event) = 0;
    virtual void closeEvent(Handle event) = 0;
};

} // namespace platform
