/*
 * Passes NDIS calls through to the W32N library, carrying Win32 HANDLEs in the integer Handle type
 * by reinterpreting them both ways.
 */
#include "platform/hostnet/win32/Win32NdisAccess.h"

#include "hostnet/ndis/W32N.h"

namespace platform {

namespace {
HANDLE toHandle(NdisAccess::Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}
NdisAccess::Handle fromHandle(HANDLE handle) {
    return reinterpret_cast<NdisAccess::Handle>(handle);
}
} // namespace

NdisAccess::Handle Win32NdisAccess::openAdapter(const std::string& ndisDeviceName) {
    return fromHandle(W32N_OpenAdapterA(ndisDeviceName.c_str()));
}

uint32_t Win32NdisAccess::makeRequest(Handle adapter, W32N_REQUEST& request, Handle completionEvent,
                                      uint32_t wait) {
    // Each request gets a fresh zeroed OVERLAPPED whose only setting is the caller's completion
    // event.
    OVERLAPPED overlapped = {};
    overlapped.hEvent = toHandle(completionEvent);
    return W32N_MakeNdisRequest(toHandle(adapter), &request, &overlapped, wait);
}

void Win32NdisAccess::closeAdapter(Handle adapter) {
    W32N_CloseAdapter(toHandle(adapter));
}

NdisAccess::Handle Win32NdisAccess::createCompletionEvent() {
    // An auto-reset event that starts unsignalled; a failure comes back as 0.
    return fromHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
}

void Win32NdisAccess::resetEvent(Handle event) {
    ResetEvent(toHandle(event));
}

void Win32NdisAccess::closeEvent(Handle event) {
    // A zero handle, which a failed create returns, is skipped.
    if (event) CloseHandle(toHandle(event));
}

} // namespace platform
