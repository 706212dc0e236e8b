#pragma once
// The host adapter table, built from IP Helper, the NDIS access library and the network class
// key, and the current addresses of the selected adapter.
#include "hostnet/AdapterTable.h"
#include "hostnet/HostLog.h"
#include "hostnet/NdisPort.h"
#include "platform/Registry.h"
#include "platform/Threads.h"
#include "platform/hostnet/IpHelper.h"

#include <string>

namespace hostnet {

struct CurrentAddresses {
    std::string ipAddress;
    std::string dhcpServer; // the first default gateway: the router's address (CurrentDHCPServer)
    std::string subnetMask;
    bool dhcpEnabled = true;
};

class AdapterInfo {
  public:
    AdapterInfo(platform::IpHelper& ipHelper, platform::Registry& registry, NdisPort& ndis,
                LogFn log, const int& osClass);

    // Rebuilds the table; false (table empty) when IP Helper could not be used.
    bool GetAdaptersInformation(bool bOSNT6);
    // Refreshes the current addresses for the named adapter; false (values untouched) when IP
    // Helper did not answer.
    bool ReadCurrentAddresses(const std::string& adapterName);

    const JD_ADAPTER_INFO_ARRAY& table() const { return table_; }
    // A copy: command senders on worker threads read it while the UI thread refreshes it.
    CurrentAddresses current() const;

  private:
    struct CollectedEntry;
    void completeEntry(const CollectedEntry& collected, bool bOSNT6);
    void readClassKey(JD_ADAPTER_INFO& entry, bool bOSNT6);

    platform::IpHelper& ipHelper_;
    platform::Registry& registry_;
    NdisPort& ndis_;
    LogFn log_;
    const int& osClass_; // the main form's, detected after this is built
    JD_ADAPTER_INFO_ARRAY table_;
    mutable platform::Lock currentLock_;
    CurrentAddresses current_;
};

// Each byte as two upper-case hex digits, joined by ":".
std::string macText(const std::vector<uint8_t>& mac);
// 6 "WIRED", 71 "WIRELESS", anything else "UNKNOWN".
std::string adapterTypeText(uint32_t ipHelperType);

} // namespace hostnet
