/*
 * Reads the DownloadServer setting, and falls back to firmware::kDownloadHost when the setting is
 * missing or empty.
 */
#include "app/DownloadServer.h"

#include "firmware/FirmwareCheck.h"
#include "shell/Settings.h"

std::string downloadServer(platform::Registry& registry) {
    const auto configured =
        readSetting(registry, platform::RegistryHive::CurrentUser, "DownloadServer");
    return configured && !configured->empty() ? *configured : firmware::kDownloadHost;
}
