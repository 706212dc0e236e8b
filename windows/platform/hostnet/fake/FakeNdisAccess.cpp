/*
 * Plays the NDIS driver for tests. openAdapter hands out numbered handles for names in the
 * adapters map. makeRequest finds the adapter behind a handle and answers a few OIDs from its set
 * fields through w32n::runRequest. Adapter and event handles share one counter that starts at 100,
 * so none is 0, which createCompletionEvent keeps as its failure value.
 */
#include "platform/hostnet/fake/FakeNdisAccess.h"

#include "hostnet/ndis/W32NRequest.h"

#include <cstring>

namespace platform {

namespace {

// Returns false, so the query fails, for any other OID, for an unset field or for a buffer too
// small. Medium and connect status are written as four little-endian bytes, so 0x00000102 becomes
// 02 01 00 00.
bool writeAnswer(const FakeNdisAdapter& adapter, uint32_t oid, uint8_t* buffer, uint32_t length,
                 uint32_t& written) {
    std::optional<uint32_t> value;
    if (oid == W32N_OID_GEN_PHYSICAL_MEDIUM) value = adapter.physicalMedium;
    if (oid == W32N_OID_GEN_MEDIA_CONNECT_STATUS) value = adapter.mediaConnectStatus;
    if (value) {
        if (length < 4) return false;
        for (int i = 0; i < 4; ++i)
            buffer[i] = uint8_t(*value >> (8 * i));
        written = 4;
        return true;
    }
    if (oid == W32N_OID_802_11_SSID && adapter.ssid) {
        const uint32_t ssidLength = uint32_t(adapter.ssid->size());
        // An SSID answer is a four-byte little-endian length followed by the name's bytes, so a
        // 5-byte name needs a 9-byte buffer; names over 32 bytes are refused.
        if (ssidLength > 32 || length < 4 + ssidLength) return false;
        for (int i = 0; i < 4; ++i)
            buffer[i] = uint8_t(ssidLength >> (8 * i));
        std::memcpy(buffer + 4, adapter.ssid->data(), ssidLength);
        written = 4 + ssidLength;
        return true;
    }
    return false;
}

} // namespace

NdisAccess::Handle FakeNdisAccess::openAdapter(const std::string& ndisDeviceName) {
    auto it = adapters.find(ndisDeviceName);
    if (it == adapters.end() || !it->second.openable) return kInvalidHandle;
    const Handle handle = nextHandle_++;
    handles_[handle] = ndisDeviceName;
    ++openAdapters;
    return handle;
}

uint32_t FakeNdisAccess::makeRequest(Handle adapter, W32N_REQUEST& request, Handle, uint32_t) {
    auto it = handles_.find(adapter);
    // A closed or never-opened handle is turned away before its OID is recorded, so queriedOids
    // holds only requests made on open adapters.
    if (it == handles_.end()) return w32n::kInvalidParameter;
    queriedOids.push_back(request.oid);
    const FakeNdisAdapter& device = adapters[it->second];
    return w32n::runRequest(&request, [&](uint32_t oid, void* buffer, uint32_t length,
                                          uint32_t& written) {
        return writeAnswer(device, oid, static_cast<uint8_t*>(buffer), length, written) ? 0u : 31u;
    });
}

void FakeNdisAccess::closeAdapter(Handle adapter) {
    // Only a handle still in the map lowers the count, so a second close leaves openAdapters
    // unchanged.
    if (handles_.erase(adapter)) --openAdapters;
}

NdisAccess::Handle FakeNdisAccess::createCompletionEvent() {
    if (eventsFail) return 0;
    ++openEvents;
    return nextHandle_++;
}

void FakeNdisAccess::resetEvent(Handle) {
    ++eventResets;
}

void FakeNdisAccess::closeEvent(Handle event) {
    // Closing 0, the value a failed create returns, is ignored, so a failed create followed by a
    // close keeps openEvents balanced.
    if (event != 0) --openEvents;
}

} // namespace platform
