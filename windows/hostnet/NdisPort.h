#pragma once
// The utility's single NDIS sequence: the shared device-name buffer, the request record and the
// open adapter. One sequence (hkpk, requests, close) must end before the next begins.
#include "hostnet/ndis/W32N.h"
#include "platform/hostnet/NdisAccess.h"

#include <string>

namespace hostnet {

class NdisPort {
  public:
    explicit NdisPort(platform::NdisAccess& ndis) : ndis_(ndis) {}

    // "\Device\" followed by the adapter name.
    void setDeviceName(const std::string& adapterName);
    const std::string& deviceName() const { return deviceName_; }

    // Opens the adapter named in the buffer and the completion event; on failure closes what it
    // opened.
    bool hkpk();
    // One query into `buffer`; true when the library accepted it and its status is 0.
    bool query(uint32_t oid, void* buffer, uint32_t length);
    // A 4-byte query; `value` keeps what it held when the query fails.
    bool queryDword(uint32_t oid, uint32_t& value);
    // Closes the event and the adapter.
    void close();

    // The SSID the named Wi-Fi adapter is joined to (the whole sequence); false when the adapter
    // cannot be opened or does not answer.
    bool readSsid(const std::string& adapterName, std::string& ssid);

    const W32N_REQUEST& request() const { return request_; }

  private:
    platform::NdisAccess& ndis_;
    std::string deviceName_;
    W32N_REQUEST request_{};
    platform::NdisAccess::Handle adapter_ = platform::NdisAccess::kInvalidHandle;
    platform::NdisAccess::Handle event_ = 0;
};

} // namespace hostnet
