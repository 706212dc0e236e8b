#pragma once
// A channel host for tests against routersim: never closing, a router address known, no timers
// to pause.
#include "channel/ChannelHost.h"

class QuietChannelHost : public channel::ChannelHost {
  public:
    bool closing() const override { return false; }
    std::string currentDHCPServer() const override { return "192.168.8.1"; }
    channel::PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const channel::PausedTimers&) override {}
};
