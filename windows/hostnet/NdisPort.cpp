/*
 * Wraps the NDIS access library for one sequence at a time. setDeviceName fills the shared name,
 * hkpk opens that adapter and a completion event, query and queryDword reuse the single request
 * record, and close releases both handles. readSsid runs that whole order for one Wi-Fi adapter
 * and trims the driver's answer to a valid SSID length.
 */
#include "hostnet/NdisPort.h"

#include <cstring>

namespace hostnet {

namespace {
// Each request waits until it is complete, so the record and the buffer can be read as soon as
// makeRequest returns.
const uint32_t kWaitForCompletion = 1;
const uint32_t kMaxSsidBytes = 32;
} // namespace

void NdisPort::setDeviceName(const std::string& adapterName) {
    deviceName_ = "\\Device\\" + adapterName;
}

bool NdisPort::hkpk() {
    adapter_ = ndis_.openAdapter(deviceName_);
    if (adapter_ == platform::NdisAccess::kInvalidHandle) return false;
    event_ = ndis_.createCompletionEvent();
    // Without the event, the adapter just opened is closed again and adapter_ is reset, so a later
    // close does nothing twice.
    if (event_ == 0) {
        ndis_.closeAdapter(adapter_);
        adapter_ = platform::NdisAccess::kInvalidHandle;
        return false;
    }
    ndis_.resetEvent(event_);
    return true;
}

bool NdisPort::query(uint32_t oid, void* buffer, uint32_t length) {
    request_.kind = W32N_REQUEST_QUERY;
    request_.oid = oid;
    request_.buffer = buffer;
    request_.bufferLength = length;
    request_.bytesWritten = 0;
    request_.bytesNeeded = 0;
    return ndis_.makeRequest(adapter_, request_, event_, kWaitForCompletion) == 0 &&
           request_.status == 0;
}

bool NdisPort::queryDword(uint32_t oid, uint32_t& value) {
    uint8_t bytes[4];
    // The buffer starts out holding value's bytes, low byte first, and is decoded the same way
    // only on success; a failed query therefore leaves value unchanged.
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
    if (!query(oid, bytes, sizeof bytes)) return false;
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
            uint32_t(bytes[3]) << 24;
    return true;
}

void NdisPort::close() {
    if (event_ != 0) ndis_.closeEvent(event_);
    event_ = 0;
    if (adapter_ != platform::NdisAccess::kInvalidHandle) ndis_.closeAdapter(adapter_);
    adapter_ = platform::NdisAccess::kInvalidHandle;
}

bool NdisPort::readSsid(const std::string& adapterName, std::string& ssid) {
    setDeviceName(adapterName);
    if (!hkpk()) return false;
    // The answer is a 4-byte little-endian length followed by up to 32 SSID bytes; it is zeroed so
    // that a short answer reads as an empty SSID.
    uint8_t answer[4 + kMaxSsidBytes] = {};
    const bool answered = query(W32N_OID_802_11_SSID, answer, sizeof answer);
    // Closed before the answer is checked, so a failed query still ends the sequence and the next
    // one can begin.
    close();
    if (!answered) return false;
    uint32_t length = uint32_t(answer[0]) | uint32_t(answer[1]) << 8 | uint32_t(answer[2]) << 16 |
                      uint32_t(answer[3]) << 24;
    // A driver's length is not trusted beyond the 32 bytes an SSID can have.
    if (length > kMaxSsidBytes) length = kMaxSsidBytes;
    ssid.assign(reinterpret_cast<const char*>(answer + 4), length);
    return true;
}

} // namespace hostnet
