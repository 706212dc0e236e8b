#pragma once
// Drops a client's connection from inside a request handler: the HTTP library does not hand the
// socket over, so it is found among the process's descriptors by its two endpoints.
#include <string>

namespace routersim {

// Resets (RST, no reply) the connection whose local port and remote address and port match.
// The descriptor stays open for the library, which then fails to write and closes it.
bool resetConnection(int localPort, const std::string& remoteAddress, int remotePort);
// True while that connection is there and its client has not closed or reset it.
bool connectionOpen(int localPort, const std::string& remoteAddress, int remotePort);

} // namespace routersim
