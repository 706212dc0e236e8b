#include "channel/SendKeepingLoop.h"

#include "kit/EventLoop.h"

#include <atomic>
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
    auto closing = std::make_shared<std::atomic<bool>>(false);
    platform::HttpRequest cancellable = request;
    cancellable.cancelled = [closing, asked = request.cancelled] {
        return *closing || (asked && asked());
    };
    kit::runWhileWaiting([response, &client, cancellable] { *response = client.send(cancellable); },
                         [closing] { *closing = true; });
    return std::move(*response);
}

} // namespace channel
