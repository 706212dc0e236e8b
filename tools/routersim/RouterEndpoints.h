#pragma once
// The router's side of the protocol: login, commands, firmware upload, and the download
// server's files. Every request passes the fault rules and lands in the request log.
#include "SimCore.h"

#include <httplib.h>

namespace routersim {

void installRouterRoutes(httplib::Server& server, SimCore& core);
// A 404 for every other path, through the same faults and log; install it last, as routes are
// matched in the order they were added.
void installUnknownPathRoutes(httplib::Server& server, SimCore& core);

} // namespace routersim
