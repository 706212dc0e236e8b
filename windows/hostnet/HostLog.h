#pragma once
// Where host network discovery writes its log lines (the main form's DebugLog adds the prefix).
#include <functional>
#include <string>

namespace hostnet {

using LogFn = std::function<void(const std::string&)>;

} // namespace hostnet
