#pragma once
// The socket layer the command channel's HTTP clients run on.
#include <cstdint>
#include <functional>
#include <string>

namespace channel {

using SocketStartup = std::function<int(uint16_t requested, uint16_t& granted)>;

// Starts the socket layer for version 2.2 exactly; logs and returns false otherwise. It is
// never shut down.
bool initializeWinsock(const SocketStartup& startup,
                       const std::function<void(const std::string&)>& log);

// The channel keeps no raw socket of its own, so there is nothing to close but the log line.
void myCleanSocket(const std::function<void(const std::string&)>& log);

} // namespace channel
