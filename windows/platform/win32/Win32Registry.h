/*
 * Windows Registry: keys come back as owned objects, or null when they cannot be opened or
 * created, and deleteKey reports success as a bool.
 */
#pragma once
#include "platform/Registry.h"

namespace platform {

class Win32Registry : public Registry {
  public:
    std::unique_ptr<RegistryKey> openKey(RegistryHive hive, const std::string& path,
                                         RegistryAccess access) override;
    std::unique_ptr<RegistryKey> createKey(RegistryHive hive, const std::string& path) override;
    bool deleteKey(RegistryHive hive, const std::string& path) override;
};

} // namespace platform
