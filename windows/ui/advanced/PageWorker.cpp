#include "ui/advanced/PageWorker.h"

#include "kit/EventLoop.h"

#include <optional>

namespace ui {

namespace {
thread_local std::optional<unsigned> startedInOpening;
} // namespace

void startPageWorker(channel::Channel& channel, AdvancedFlags& flags, std::function<void()> body) {
    // Taken now, on the UI thread: a close before the worker runs counts too.
    const unsigned opening = flags.closings;
    kit::startThread([&channel, &flags, opening, body = std::move(body)] {
        channel::CancelScope cancel(channel,
                                    [&flags, opening] { return flags.closings != opening; });
        startedInOpening = opening;
        body();
        startedInOpening.reset();
    });
}

unsigned workerOpening(const AdvancedFlags& flags) {
    return startedInOpening.value_or(flags.closings);
}

} // namespace ui
