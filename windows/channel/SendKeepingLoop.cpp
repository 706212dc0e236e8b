#include "channel/SendKeepingLoop.h"

#include "kit/EventLoop.h"
#include "platform/Threads.h"

namespace channel {

platform::HttpResponse SendKeepingLoop(platform::HttpClient& client,
                                       const platform::HttpRequest& request) {
    if (!kit::isUiThread()) return client.send(request);
    platform::HttpResponse response;
    platform::Event done(true);
    platform::Thread sender([&] {
        response = client.send(request);
        done.set();
    });
    do {
        kit::processMessages();
    } while (!done.wait(10));
    sender.join();
    return response;
}

} // namespace channel
