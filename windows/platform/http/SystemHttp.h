#pragma once
// The system's HTTP client: WinHTTP on Windows, libcurl elsewhere.
#include "platform/HttpClient.h"

namespace platform {

HttpClientFactory systemHttpClients();

} // namespace platform
