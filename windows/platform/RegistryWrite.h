#pragma once
// Storing a setting with the rights a value write needs, and saying so when the system refuses:
// a standard user may set values only where the key's access list allows it.
#include "platform/Registry.h"

#include <functional>
#include <string>

namespace platform {

using RegistryLog = std::function<void(const std::string&)>;

// Logs the value's name and hive, never its data.
void logRefusedWrite(const RegistryLog& log, RegistryHive hive, const std::string& name);
// Opens the key for writing and stores the string; false, logged, when either is refused.
bool writeRegistryString(Registry& registry, RegistryHive hive, const std::string& path,
                         const std::string& name, const std::string& value, const RegistryLog& log);

} // namespace platform
