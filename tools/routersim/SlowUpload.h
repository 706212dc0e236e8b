#pragma once
// A router that takes an upload slowly: the firmware body is read in pieces with a pause after
// each (`settings.upload_accept_delay_ms` per 64 KiB), so the sender's progress visibly crawls.
#include "SimCore.h"

#include <httplib.h>

#include <string>

namespace routersim {

int uploadAcceptDelay(SimCore& core);
std::string readUpload(const httplib::ContentReader& reader, int delayMsPer64KiB);

} // namespace routersim
