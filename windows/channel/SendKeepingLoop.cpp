#include "channel/SendKeepingLoop.h"

#include "kit/EventLoop.h"

#include <memory>

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request) {
    if (!kit::isUiThread()) return client.send(request);
    // Shared with the sender, which may still be leaving when the wait is over. A client that
    // throws leaves this failure.
    auto response = std::make_shared<platform::HttpResponse>();
    response->failure = platform::HttpFailure::Transport;
    response->errorText = "the request failed inside the HTTP client";
    kit::runWhileWaiting([response, &client, request] { *response = client.send(request); });
    return std::move(*response);
}

} // namespace channel
