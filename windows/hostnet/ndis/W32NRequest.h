#pragma once
// The library's logic that does not touch Windows: where an NDIS device name is opened, and how
// one query is checked, run and reported in the request record. It uses no C++ runtime (no
// std::string, no std::function, no exceptions), so the library stays a few kilobytes.
#include "hostnet/ndis/W32N.h"
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace w32n {

// NDIS statuses reported in the record.
constexpr uint32_t kNdisStatusSuccess = 0;
constexpr uint32_t kNdisStatusPending = 0x00000103u; // asked not to wait; the event tells
constexpr uint32_t kNdisStatusFailure = 0xC0000001u;
constexpr uint32_t kNdisStatusNotSupported = 0xC00000BBu;
constexpr uint32_t kNdisStatusBufferTooShort = 0xC0010016u;

// Results of making a request (Win32 error codes).
constexpr uint32_t kAccepted = 0;
constexpr uint32_t kNotSupported = 50;     // ERROR_NOT_SUPPORTED
constexpr uint32_t kInvalidParameter = 87; // ERROR_INVALID_PARAMETER

// "\Device\{GUID}" -> "\\.\{GUID}", the adapter's user-mode device link, written terminated
// into link. False when the name has nothing after the prefix or the link does not fit.
bool deviceLinkFor(const char* ndisDeviceName, char* link, size_t capacity);

// Maps the Win32 error of the driver call to the status written into the record.
uint32_t ndisStatusFor(uint32_t win32Error);

// Asks the driver for one OID into buffer; returns a Win32 error code and the bytes written.
using QueryDriver = uint32_t (*)(void* context, uint32_t oid, void* buffer, uint32_t length,
                                 uint32_t& written);

// Checks the record, runs a query through the driver and fills status and byte counts.
// Only queries are offered: a set is refused without reaching the driver.
uint32_t runRequest(W32N_REQUEST* request, QueryDriver queryDriver, void* context);

// The same with any callable (oid, buffer, length, written) -> Win32 error.
template <typename Query> uint32_t runRequest(W32N_REQUEST* request, Query&& query) {
    using Callable = std::remove_reference_t<Query>;
    return runRequest(
        request,
        [](void* context, uint32_t oid, void* buffer, uint32_t length, uint32_t& written) {
            return static_cast<uint32_t>(
                (*static_cast<Callable*>(context))(oid, buffer, length, written));
        },
        const_cast<void*>(static_cast<const void*>(&query)));
}

} // namespace w32n
