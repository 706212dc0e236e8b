#pragma once
// The firmware download server's files: the update information file in the release and test
// folders, and the firmware images "<model>_<version>.zip" in the firmware and test folders.
#include "SimState.h"

#include <optional>
#include <string>

namespace routersim {

// The file published at that path, or nullopt.
std::optional<std::string> downloadFile(const DownloadSite& site, const std::string& path);

} // namespace routersim
