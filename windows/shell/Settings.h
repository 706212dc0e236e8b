#pragma once
// The utility's settings key. The installer creates it; the utility never does, and a key that
// cannot be opened reads as if the value were missing.
#include "platform/Registry.h"

#include <optional>
#include <string>

constexpr char kSettingsKeyPath[] =
    "Software\\Norvane\\Norvane QX-410ZKP Wireless Router Utilities";

std::optional<std::string> readSetting(platform::Registry& registry, platform::RegistryHive hive,
                                       const std::string& name);
// False when the key is missing or the value cannot be written.
bool writeSetting(platform::Registry& registry, platform::RegistryHive hive,
                  const std::string& name, const std::string& value);
