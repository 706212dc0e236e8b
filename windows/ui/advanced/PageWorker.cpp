#include "ui/advanced/PageWorker.h"

#include "kit/EventLoop.h"

namespace ui {

void startPageWorker(channel::Channel& channel, AdvancedFlags& flags, std::function<void()> body) {
    // Taken now, on the UI thread: a close before the worker runs counts too.
    const unsigned opening = flags.closings;
    kit::startThread([&channel, &flags, opening, body = std::move(body)] {
        channel::CancelScope cancel(channel,
                                    [&flags, opening] { return flags.closings != opening; });
        body();
    });
}

} // namespace ui
