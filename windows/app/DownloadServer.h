#pragma once
// Where the firmware check looks for the update information file and the images: the maker's
// download server, unless the current user's settings key holds a string value "DownloadServer"
// (host or host:port).
#include <string>

namespace platform {
class Registry;
}

std::string downloadServer(platform::Registry& registry);
