#pragma once
// Answers set by the test. The defaults describe a 32-bit build on 64-bit Windows 7 SP1,
// English, with its system on drive C:.
#include "platform/SystemInfo.h"

#include <map>
#include <string>

namespace platform {

class FakeSystemInfo : public SystemInfo {
  public:
    FakeSystemInfo();

    VersionInfo versionInfo() override { return version; }
    Wow64State wow64State() override { return wow64; }
    bool is64BitBuild() override { return build64Bit; }
    std::string systemDirectory() override { return systemDir; }
    std::optional<uint32_t> volumeSerialNumber(const std::string& rootPath) override;
    uint16_t defaultUiLanguage() override { return uiLanguage; }

    VersionInfo version;
    Wow64State wow64 = Wow64State::Yes;
    bool build64Bit = false;
    std::string systemDir = "C:\\Windows\\system32";
    std::map<std::string, uint32_t> volumeSerials; // by root path, e.g. "C:\"
    uint16_t uiLanguage = 1033;
};

} // namespace platform
