#include "channel/SendKeepingLoop.h"

#include "kit/EventLoop.h"
#include "platform/Threads.h"

#include <atomic>
#include <memory>

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request) {
    if (!kit::isUiThread()) return client.send(request);
    // Shared with the sender, which may still be leaving when the wait is over.
    struct Exchange {
        platform::HttpResponse response;
        std::atomic<bool> done{false};
    };
    auto exchange = std::make_shared<Exchange>();
    kit::startThread([exchange, &client, request] {
        exchange->response = client.send(request);
        exchange->done = true;
        kit::wakeUiThread();
    });
    kit::waitForExchange([&] { return exchange->done.load(); });
    return std::move(exchange->response);
}

} // namespace channel
