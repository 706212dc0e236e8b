#pragma once
// A secret in a registry value, protected for the current user: written as the protected
// bytes (REG_BINARY); read from those, or from the plain string an older install left.
#include "platform/DataProtection.h"
#include "platform/Registry.h"

#include <optional>
#include <string>

namespace platform {

// False when the text cannot be protected or the value cannot be written; nothing is then
// written in clear.
bool writeProtectedValue(RegistryKey& key, DataProtection& protection, const std::string& name,
                         const std::string& secret);
// Empty when the value is missing or its protected bytes cannot be turned back.
std::optional<std::string> readProtectedValue(RegistryKey& key, DataProtection& protection,
                                              const std::string& name);

} // namespace platform
