// NORVANEW32N.DLL: NDIS queries through the adapter's own device object with the documented
// IOCTL_NDIS_QUERY_GLOBAL_STATS, so no driver of our own is needed.
#define W32N_BUILDING_LIBRARY
#include "hostnet/ndis/W32N.h"
#include "hostnet/ndis/W32NRequest.h"

#include <winioctl.h>

namespace {

// CTL_CODE(FILE_DEVICE_PHYSICAL_NETCARD, 0, METHOD_OUT_DIRECT, FILE_ANY_ACCESS)
const DWORD kIoctlNdisQueryGlobalStats = 0x00170002;

// Sends one statistics IOCTL for an OID to the adapter opened for overlapped use. Without the
// caller's overlapped record it makes its own event and always waits, so its record on the stack
// is never left pending.
uint32_t queryThroughDevice(HANDLE adapter, LPOVERLAPPED overlapped, bool wait, uint32_t oid,
                            void* buffer, uint32_t length, uint32_t& written) {
    OVERLAPPED own = {};
    HANDLE ownEvent = nullptr;
    if (!overlapped) {
        ownEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!ownEvent) return GetLastError();
        own.hEvent = ownEvent;
        overlapped = &own;
        wait = true;
    }
    DWORD oidValue = oid;
    DWORD returned = 0;
    DWORD error = 0;
    if (!DeviceIoControl(adapter, kIoctlNdisQueryGlobalStats, &oidValue, sizeof oidValue, buffer,
                         length, &returned, overlapped)) {
        error = GetLastError();
        // Pending is waited out only when asked. Otherwise ERROR_IO_PENDING comes back, the
        // record's status becomes pending, and the caller's event tells when the query completes.
        if (error == ERROR_IO_PENDING && wait) {
            error = GetOverlappedResult(adapter, overlapped, &returned, TRUE) ? 0 : GetLastError();
        }
    }
    // The own event is closed only after any wait, since the pending operation signals it.
    if (ownEvent) CloseHandle(ownEvent);
    // On an error runRequest ignores this count.
    written = returned;
    return error;
}

} // namespace

extern "C" {

HANDLE W32N_CALL W32N_OpenAdapterA(LPCSTR deviceName) {
    if (!deviceName) return INVALID_HANDLE_VALUE;
    char link[MAX_PATH];
    // A name that is empty after the prefix, or too long for MAX_PATH, gives the invalid handle
    // without calling the system.
    if (!w32n::deviceLinkFor(deviceName, link, sizeof link)) return INVALID_HANDLE_VALUE;
    // No access rights are asked for: the statistics query needs none, and it keeps
    // unprivileged users able to ask.
    return CreateFileA(link, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OVERLAPPED, nullptr);
}

DWORD W32N_CALL W32N_MakeNdisRequest(HANDLE adapter, W32N_REQUEST* request, LPOVERLAPPED overlapped,
                                     DWORD wait) {
    // Both the invalid-handle value and null are refused; the open returns the former on failure.
    if (adapter == INVALID_HANDLE_VALUE || adapter == nullptr) return ERROR_INVALID_HANDLE;
    return w32n::runRequest(
        request, [&](uint32_t oid, void* buffer, uint32_t length, uint32_t& written) {
            return queryThroughDevice(adapter, overlapped, wait != 0, oid, buffer, length, written);
        });
}

void W32N_CALL W32N_CloseAdapter(HANDLE adapter) {
    // Like the request call, closing ignores the invalid-handle value and null, so closing a
    // failed open does nothing.
    if (adapter != INVALID_HANDLE_VALUE && adapter != nullptr) CloseHandle(adapter);
}
}
