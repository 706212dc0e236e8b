/*
 * Reads and writes named strings under the utility's settings key in the given hive.
 */
#include "shell/Settings.h"

std::optional<std::string> readSetting(platform::Registry& registry, platform::RegistryHive hive,
                                       const std::string& name) {
    auto key = registry.openKey(hive, kSettingsKeyPath, platform::RegistryAccess::Read);
    // A key that cannot be opened reads as no value.
    if (!key) return std::nullopt;
    return key->readString(name);
}

bool writeSetting(platform::Registry& registry, platform::RegistryHive hive,
                  const std::string& name, const std::string& value) {
    auto key = registry.openKey(hive, kSettingsKeyPath, platform::RegistryAccess::Write);
    // False when the key cannot be opened or the write fails.
    return key && key->writeString(name, value);
}
