#pragma once
// Sends one request. On the UI thread the request runs on its own thread while the message
// loop keeps running, so no window freezes while the router takes its time.
#include "platform/HttpClient.h"

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request);

} // namespace channel
