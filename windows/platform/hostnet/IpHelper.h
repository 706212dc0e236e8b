#pragma once
// IP Helper's adapter list (GetAdaptersInfo), loaded at run time from "iphlpapi.dll". One call
// loads the library, makes the sizing call, reads the list into its own block and unloads;
// the result tells every step so callers can log exactly where it failed.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr uint32_t kIfTypeEthernet = 6;   // MIB_IF_TYPE_ETHERNET
constexpr uint32_t kIfTypeIeee80211 = 71; // IF_TYPE_IEEE80211
constexpr uint32_t kErrorBufferOverflow = 111;

struct IpAddressEntry {
    std::string address; // dotted text, "0.0.0.0" when the adapter has none
    std::string mask;
};

struct IpAdapterRecord {
    std::string name; // the instance GUID in braces
    std::vector<uint8_t> mac;
    uint32_t type = 0;
    bool dhcpEnabled = false;
    std::vector<IpAddressEntry> addresses; // never empty on Windows: at least "0.0.0.0"
    std::vector<std::string> gateways;     // the first is the default gateway
};

enum class IpHelperLoad { Loaded, LibraryMissing, FunctionMissing };

struct AdaptersInfoResult {
    IpHelperLoad load = IpHelperLoad::Loaded;
    uint32_t sizingError = 0; // the call without a buffer: 0 or 111 are expected
    uint32_t sizeAfterSizing = 0;
    bool allocated = false; // false: the block could not be allocated, no second call
    uint32_t readError = 0; // the call with the block
    uint32_t sizeAfterRead = 0;
    std::vector<IpAdapterRecord> adapters; // filled only when readError is 0
};

class IpHelper {
  public:
    virtual ~IpHelper() = default;
    virtual AdaptersInfoResult getAdaptersInfo() = 0;
};

} // namespace platform
