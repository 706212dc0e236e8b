#pragma once
// Registry multi-strings built from one text: a carriage return or a comma ends a string, other
// control characters are dropped, two zero bytes end the whole.
#include "platform/RegistryData.h"

#include <string>

namespace hostnet {

// The bytes as stored by the system's narrow form: "0.0.0.0" gives 9 bytes, "" gives 2.
std::string buildMultiString(const std::string& text);
// The same strings as a REG_MULTI_SZ value of the registry's wide form.
platform::RegistryValue multiStringValue(const std::string& text);

} // namespace hostnet
