#pragma once
// The request as it came over the wire, for the request log. The HTTP library parses multipart
// bodies itself and keeps no raw bytes, so such bodies are marked opaque before it reads them
// and the marker is taken off again wherever the content type is read.
#include "RequestLog.h"

#include <httplib.h>

#include <string>

namespace routersim {

// Called before the body is read (pre-routing).
void keepBodyRaw(httplib::Request& request);
std::string originalContentType(const httplib::Request& request);

RecordedRequest recordOf(const httplib::Request& request, int status, const std::string& fault);

// The query string of the target, still encoded.
std::string queryOf(const httplib::Request& request);

} // namespace routersim
