#pragma once
// The workers of the advanced settings window and its pages: what they send to the router
// ends as cancelled once the window closes, so a router that stops answering keeps no worker
// of a closed window waiting.
#include "channel/Channel.h"
#include "ui/advanced/AdvancedPage.h"

#include <functional>

namespace ui {

void startPageWorker(channel::Channel& channel, AdvancedFlags& flags, std::function<void()> body);

// The window's closings when the calling page worker started (the current count elsewhere): a
// result is for the window only while the count still reads the same.
unsigned workerOpening(const AdvancedFlags& flags);

} // namespace ui
