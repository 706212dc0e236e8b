#pragma once
// The documented meanings of the provisioning object's statuses 1 to 36, for the log.
#include <string>
#include <vector>

namespace hostwifi {

// One or more lines; empty for a status outside 1 to 36.
std::vector<std::string> wzcStatusMeaning(int status);

} // namespace hostwifi
