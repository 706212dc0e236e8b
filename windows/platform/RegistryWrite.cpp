/*
 * Stores one string setting by opening its key with write access and writing the value. A refusal
 * is logged with only the value's name and hive.
 */
#include "platform/RegistryWrite.h"

namespace platform {

void logRefusedWrite(const RegistryLog& log, RegistryHive hive, const std::string& name) {
    const char* hiveName =
        hive == RegistryHive::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
    log(std::string("Registry: ") + name + " not stored under " + hiveName +
        " (key missing or access refused)");
}

bool writeRegistryString(Registry& registry, RegistryHive hive, const std::string& path,
                         const std::string& name, const std::string& value,
                         const RegistryLog& log) {
    auto key = registry.openKey(hive, path, RegistryAccess::Write);
    // A key that cannot be opened and a write that fails both take the same logged path.
    if (key && key->writeString(name, value)) return true;
    logRefusedWrite(log, hive, name);
    return false;
}

} // namespace platform
