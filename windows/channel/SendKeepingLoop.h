#pragma once
// Sends one request. On the UI thread the request runs on its own thread while the UI thread
// keeps painting and answering other threads, so no window freezes while the router takes its
// time; input and timers wait until the exchange is over. A request to close a window among that
// input cancels the exchange (HttpFailure::Cancelled), so the close follows at once.
#include "platform/HttpClient.h"

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request);

} // namespace channel
