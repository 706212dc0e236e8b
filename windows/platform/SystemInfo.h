#pragma once
// What the utility asks the system about itself: its version, its word size, where it lives.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

constexpr uint32_t kPlatformWindows9x = 1; // VER_PLATFORM_WIN32_WINDOWS
constexpr uint32_t kPlatformWindowsNt = 2; // VER_PLATFORM_WIN32_NT
constexpr uint8_t kProductWorkstation = 1; // VER_NT_WORKSTATION

// The extended version information (service pack, suite and product type included).
struct VersionInfo {
    bool succeeded = false;
    uint32_t platformId = 0;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    std::string servicePack; // e.g. "Service Pack 3"; empty without one
    uint16_t servicePackMajor = 0;
    uint16_t servicePackMinor = 0;
    uint16_t suiteMask = 0;
    uint8_t productType = 0;
};

// Whether this process runs under the 32-bit layer of a 64-bit system.
enum class Wow64State { No, Yes, Unknown }; // Unknown: the system has no such query

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual VersionInfo versionInfo() = 0;
    virtual Wow64State wow64State() = 0;
    // A 64-bit program is never under the 32-bit layer, so this answers the rest.
    virtual bool is64BitBuild() = 0;
    // E.g. "C:\WINDOWS\system32"; empty when the system does not say.
    virtual std::string systemDirectory() = 0;
    // rootPath like "C:\"; empty when the volume cannot be read.
    virtual std::optional<uint32_t> volumeSerialNumber(const std::string& rootPath) = 0;
    virtual uint16_t defaultUiLanguage() = 0;
};

} // namespace platform
