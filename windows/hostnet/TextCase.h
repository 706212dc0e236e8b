#pragma once
// ASCII case handling for hardware ids and adapter descriptions.
#include <string>

namespace hostnet {

std::string toUpperAscii(std::string text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);

} // namespace hostnet
