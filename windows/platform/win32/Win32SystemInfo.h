/*
 * Windows SystemInfo answering version, WOW64, build width, system directory, volume serial and UI
 * language queries.
 */
#pragma once
#include "platform/SystemInfo.h"

namespace platform {

class Win32SystemInfo : public SystemInfo {
  public:
    VersionInfo versionInfo() override;
    Wow64State wow64State() override;
    bool is64BitBuild() override;
    std::string systemDirectory() override;
    std::optional<uint32_t> volumeSerialNumber(const std::string& rootPath) override;
    uint16_t defaultUiLanguage() override;
};

} // namespace platform
