#include "platform/fake/FakeSystemInfo.h"

namespace platform {

FakeSystemInfo::FakeSystemInfo() {
    version.succeeded = true;
    version.platformId = kPlatformWindowsNt;
    version.majorVersion = 6;
    version.minorVersion = 1;
    version.buildNumber = 7601;
    version.servicePack = "Service Pack 1";
    version.servicePackMajor = 1;
    version.productType = kProductWorkstation;
    volumeSerials["C:\\"] = 0x1A2B3C4D;
}

std::optional<uint32_t> FakeSystemInfo::volumeSerialNumber(const std::string& rootPath) {
    // Matches the root path exactly, case and trailing backslash included.
    auto found = volumeSerials.find(rootPath);
    if (found == volumeSerials.end()) return std::nullopt;
    return found->second;
}

} // namespace platform
