/*
 * Implements the library's parts that do not touch Windows. deviceLinkFor turns an NDIS device
 * name into the user-mode link to open, ndisStatusFor maps the driver call's Win32 error to an
 * NDIS status, and runRequest checks a record, calls the supplied query function and fills the
 * record from its result.
 */
#include "hostnet/ndis/W32NRequest.h"

namespace w32n {

namespace {
const char kNdisPrefix[] = "\\Device\\";
const uint32_t kErrorInsufficientBuffer = 122;
const uint32_t kErrorMoreData = 234;
const uint32_t kErrorInvalidFunction = 1;
const uint32_t kErrorIoPending = 997;
} // namespace

bool deviceLinkFor(const char* ndisDeviceName, char* link, size_t capacity) {
    const char* name = ndisDeviceName;
    const char* prefix = kNdisPrefix;
    // The prefix is stripped only if it matches in full; e.g. "\Dev" matches partly, is kept whole
    // and gives "\\.\\Dev".
    while (*prefix && *name == *prefix) {
        ++name;
        ++prefix;
    }
    if (*prefix) name = ndisDeviceName; // not prefixed: the name is the link's tail as it is
    if (!*name) return false;
    const char kLinkPrefix[] = "\\\\.\\";
    const char* const parts[] = {kLinkPrefix, name};
    size_t length = 0;
    for (const char* part : parts) {
        for (; *part; ++part) {
            // One byte is kept for the terminator, so a link of n characters needs capacity n + 1;
            // capacity 0 fails at the first character.
            if (length + 1 >= capacity) return false;
            link[length++] = *part;
        }
    }
    link[length] = '\0';
    return true;
}

uint32_t ndisStatusFor(uint32_t win32Error) {
    switch (win32Error) {
    case 0:
        return kNdisStatusSuccess;
    case kErrorInsufficientBuffer:
    case kErrorMoreData:
        return kNdisStatusBufferTooShort;
    case kErrorIoPending:
        return kNdisStatusPending;
    case kNotSupported:
    case kErrorInvalidFunction:
        return kNdisStatusNotSupported;
    default:
        return kNdisStatusFailure;
    }
}

uint32_t runRequest(W32N_REQUEST* request, QueryDriver queryDriver, void* context) {
    if (!request) return kInvalidParameter;
    request->bytesWritten = 0;
    request->bytesNeeded = 0;
    // A set is refused before the buffer is checked, and not-supported is reported both in the
    // record and as the call's result.
    if (request->kind != W32N_REQUEST_QUERY) {
        request->status = kNdisStatusNotSupported;
        return kNotSupported;
    }
    if (!request->buffer || request->bufferLength == 0) {
        request->status = kNdisStatusFailure;
        return kInvalidParameter;
    }
    uint32_t written = 0;
    const uint32_t error =
        queryDriver(context, request->oid, request->buffer, request->bufferLength, written);
    request->status = ndisStatusFor(error);
    // A driver that claims more bytes than the buffer holds is clipped to the buffer's length. On
    // an error bytesWritten stays 0, and bytesNeeded stays 0 in every case.
    if (error == 0)
        request->bytesWritten = written > request->bufferLength ? request->bufferLength : written;
    // Once the record passes its checks the request counts as accepted even when the driver
    // failed; callers must read status for the outcome.
    return kAccepted;
}

} // namespace w32n
