#pragma once
// The admin endpoint under /admin/, for tests and the demo: read and change the state, set
// faults, read the request log, move the clock on. It is not logged and knows no faults.
#include "SimCore.h"

#include <httplib.h>

namespace routersim {

void installAdminRoutes(httplib::Server& server, SimCore& core);

} // namespace routersim
