#pragma once
// Where commands go: the router's well-known host name, unless the current user's settings key
// holds a string value "RouterAddress" (host or host:port).
#include <string>

namespace platform {
class Registry;
}

std::string routerAddress(platform::Registry& registry);
