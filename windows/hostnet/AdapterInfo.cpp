/*
 * Builds the adapter table from one IP Helper snapshot, then fills in each entry's type and
 * connection state through the NDIS port and its driver details from the network class registry
 * key. One entry is made per adapter address, so an adapter with two addresses yields two entries.
 * ReadCurrentAddresses takes a fresh snapshot for one adapter and swaps the result into current_
 * under currentLock_. current() takes the same lock, so readers see either the old set or the new
 * one whole.
 */
#include "hostnet/AdapterInfo.h"

#include "hostnet/ProductTable.h"
#include "hostnet/TextCase.h"

#include <utility>

namespace hostnet {

namespace {

const uint32_t kMediumWireless = 1;
const uint32_t kMediumWired = 0;
const uint32_t kMediaNotConnected = 1;

} // namespace

struct AdapterInfo::CollectedEntry {
    std::string name;
    std::string mac;
    std::string address;
    std::string type;
};

AdapterInfo::AdapterInfo(platform::IpHelper& ipHelper, platform::Registry& registry, NdisPort& ndis,
                         LogFn log, const int& osClass)
    : ipHelper_(ipHelper), registry_(registry), ndis_(ndis), log_(std::move(log)),
      osClass_(osClass) {}

std::string macText(const std::vector<uint8_t>& mac) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t byte : mac) {
        if (!text.empty()) text += ':';
        // High nibble first: byte 0x0A reads "0A"; an empty MAC gives an empty text.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string adapterTypeText(uint32_t ipHelperType) {
    if (ipHelperType == platform::kIfTypeEthernet) return "WIRED";
    if (ipHelperType == platform::kIfTypeIeee80211) return "WIRELESS";
    return "UNKNOWN";
}

bool AdapterInfo::GetAdaptersInformation(bool bOSNT6) {
    table_.clear();
    log_(bOSNT6 ? "GetAdaptersInformation(bool bOSNT6 = true)"
                : "GetAdaptersInformation(bool bOSNT6 = false)");

    const platform::AdaptersInfoResult result = ipHelper_.getAdaptersInfo();
    if (result.load == platform::IpHelperLoad::LibraryMissing) {
        log_("LoadLibrary(iphlpapi.dll) Failed");
        return false;
    }
    if (result.load == platform::IpHelperLoad::FunctionMissing) {
        log_("GetProcAddress(hInstIP, GetAdaptersInfo) function cannot be used");
        return false;
    }
    bool failed = false;
    // A buffer-overflow answer is the normal result of the sizing call; any other error is
    // remembered, and the sizes are still logged before the call fails.
    if (result.sizingError != 0 && result.sizingError != platform::kErrorBufferOverflow) {
        log_("GetAdaptersInfo sizing failed with error");
        failed = true;
    }
    log_("AdapterInfoSize : " + std::to_string(result.sizeAfterSizing));
    // A missing allocation returns at once, before the read error is even looked at.
    if (!result.allocated) {
        log_("Memory allocation error");
        return false;
    }
    if (result.readError != 0) {
        log_("GetAdaptersInfo failed with error ");
        failed = true;
    }
    log_("AdapterInfoSize : " + std::to_string(result.sizeAfterRead));
    if (failed) {
        log_("GetAdaptersInformation() Failed");
        return false;
    }

    std::vector<CollectedEntry> collected;
    for (const platform::IpAdapterRecord& adapter : result.adapters) {
        // An adapter with no addresses gets no entry at all.
        for (const platform::IpAddressEntry& address : adapter.addresses)
            collected.push_back({adapter.name, macText(adapter.mac), address.address,
                                 adapterTypeText(adapter.type)});
    }
    for (const CollectedEntry& entry : collected) {
        // Entries beyond the table's room are dropped, and the NDIS and registry work for them
        // is not done.
        if (table_.count >= kMaxAdapterEntries) break;
        completeEntry(entry, bOSNT6);
    }
    return true;
}

void AdapterInfo::completeEntry(const CollectedEntry& collected, bool bOSNT6) {
    JD_ADAPTER_INFO entry;
    entry.Name = collected.name;
    entry.MAC = collected.mac;

    ndis_.setDeviceName(collected.name);
    // The preset values stand if a query does not change them: wired for the medium, and not
    // connected.
    if (ndis_.hkpk()) {
        if (bOSNT6) {
            entry.Type = collected.type;
        } else {
            uint32_t medium = kMediumWired;
            ndis_.queryDword(W32N_OID_GEN_PHYSICAL_MEDIUM, medium);
            entry.Type = medium == kMediumWireless ? "WIRELESS"
                         : medium == kMediumWired  ? "WIRED"
                                                   : "UNKNOWN";
        }
        uint32_t connectStatus = kMediaNotConnected;
        ndis_.queryDword(W32N_OID_GEN_MEDIA_CONNECT_STATUS, connectStatus);
        // Only status 0 counts as connected; anything else, the preset 1 included, counts as not.
        entry.Connected = connectStatus == 0 ? "1" : "0";
        ndis_.close();
    } else {
        log_("hkpk() Failed");
        entry.Type = bOSNT6 ? collected.type : "UNKNOWN";
        entry.Connected = collected.address.empty() || collected.address == "0.0.0.0" ? "0" : "1";
    }

    readClassKey(entry, bOSNT6);
    table_.append(entry);
}

void AdapterInfo::readClassKey(JD_ADAPTER_INFO& entry, bool bOSNT6) {
    // These defaults stay when no class subkey names this adapter or the class key cannot be
    // opened.
    entry.DriverVersion = "0.0.0.0";
    entry.KeyID = "0";
    entry.FamilyCode = entry.FamilyFlagA = entry.FamilyFlagB = entry.FamilyFlagC = "0";

    std::vector<std::string> subKeys;
    {
        auto classKey = registry_.openKey(platform::RegistryHive::LocalMachine, kNetworkClassKey,
                                          platform::RegistryAccess::Read);
        if (!classKey) return;
        // The class key is held only while its subkey names are listed; each subkey is then opened
        // by its full path.
        subKeys = classKey->subKeyNames();
    }
    for (const std::string& subKeyName : subKeys) {
        auto subKey = registry_.openKey(platform::RegistryHive::LocalMachine,
                                        std::string(kNetworkClassKey) + "\\" + subKeyName,
                                        platform::RegistryAccess::Read);
        if (!subKey) continue;
        // The subkey whose NetCfgInstanceId equals the adapter name belongs to this adapter; the
        // first match ends the search.
        if (subKey->readString("NetCfgInstanceId").value_or(std::string()) != entry.Name) continue;
        entry.Device = toUpperAscii(subKey->readString("ComponentId").value_or(std::string()));
        entry.Desc = subKey->readString("DriverDesc").value_or(std::string());
        entry.DriverVersion = subKey->readString("DriverVersion").value_or(entry.DriverVersion);
        entry.KeyID = subKeyName;
        const ProductFamily family =
            lookupProductFamily(entry.Device, entry.DriverVersion, osClass_, bOSNT6);
        entry.FamilyCode = family.code;
        entry.FamilyFlagA = family.flagA;
        entry.FamilyFlagB = family.flagB;
        entry.FamilyFlagC = family.flagC;
        return;
    }
}

bool AdapterInfo::ReadCurrentAddresses(const std::string& adapterName) {
    const platform::AdaptersInfoResult result = ipHelper_.getAdaptersInfo();
    // Any load problem fails here with one message, unlike in GetAdaptersInformation.
    if (result.load != platform::IpHelperLoad::Loaded) {
        log_("GetProcAddress(hInstIP,GetAdaptersInfo) Error");
        return false;
    }
    if (result.sizingError != 0 && result.sizingError != platform::kErrorBufferOverflow) {
        log_("GetAdaptersInfo(NULL, &AdapterInfoSize) Error");
        return false;
    }
    if (!result.allocated) {
        log_("GlobalAlloc(GPTR, AdapterInfoSize) Error");
        return false;
    }
    if (result.readError != 0) {
        log_("GetAdaptersInfo(pAdapterInfo, &AdapterInfoSize) Error");
        return false;
    }

    CurrentAddresses found;
    for (const platform::IpAdapterRecord& adapter : result.adapters) {
        // Only the first address, mask and gateway are kept; if no adapter matches, the defaults
        // still replace current_ and the call returns true.
        if (adapter.name != adapterName) continue;
        if (!adapter.addresses.empty()) {
            found.ipAddress = adapter.addresses.front().address;
            found.subnetMask = adapter.addresses.front().mask;
        }
        if (!adapter.gateways.empty()) found.dhcpServer = adapter.gateways.front();
        found.dhcpEnabled = adapter.dhcpEnabled;
        break;
    }
    log_("CurrentIPAddress : " + found.ipAddress);
    log_("CurrentDHCPServer : " + found.dhcpServer);
    log_("CurrentSubMask : " + found.subnetMask);
    // Built outside the lock so the lock is held only for the swap.
    platform::ScopedLock guard(currentLock_);
    current_ = std::move(found);
    return true;
}

CurrentAddresses AdapterInfo::current() const {
    platform::ScopedLock guard(currentLock_);
    return current_;
}

} // namespace hostnet
