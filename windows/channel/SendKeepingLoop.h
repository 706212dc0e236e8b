#pragma once
// Sends one request. On the UI thread the request runs on its own thread while the UI thread
// keeps painting and answering other threads, so no window freezes while the router takes its
// time; input and timers wait until the exchange is over.
#include "platform/HttpClient.h"

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request);

} // namespace channel
