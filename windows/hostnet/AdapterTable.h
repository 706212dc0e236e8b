#pragma once
// The host adapter table: one entry per adapter address, at most 64 entries.
#include <array>
#include <cstdint>
#include <string>

namespace hostnet {

// The network adapters' class key under HKEY_LOCAL_MACHINE; each adapter has a subkey (KeyID).
inline constexpr char kNetworkClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

struct JD_ADAPTER_INFO {
    std::string Name;   // the instance GUID in braces
    std::string MAC;    // "00:1A:2B:3C:4D:5E"
    std::string Type;   // "WIRED", "WIRELESS" or "UNKNOWN"
    std::string Desc;   // DriverDesc
    std::string Device; // ComponentId, upper case: the device name
    std::string FamilyCode;
    std::string KeyID; // the subkey under the network class key, e.g. "0007"
    std::string DriverVersion;
    std::string Connected; // "1" or "0"
    std::string FamilyFlagA;
    std::string FamilyFlagB;
    std::string FamilyFlagC;
};

constexpr int kMaxAdapterEntries = 64;

struct JD_ADAPTER_INFO_ARRAY {
    int32_t count = 0;
    std::array<JD_ADAPTER_INFO, kMaxAdapterEntries> entries;

    void clear() { count = 0; }
    // False (and nothing stored) once the table is full.
    bool append(const JD_ADAPTER_INFO& entry) {
        if (count >= kMaxAdapterEntries) return false;
        entries[count++] = entry;
        return true;
    }
};

} // namespace hostnet
