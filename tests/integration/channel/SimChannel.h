#pragma once
// A channel to a running routersim over real HTTP, with a host that has no timers to pause.
#include "channel/Channel.h"
#include "platform/http/SystemHttp.h"
#include "support/RouterSimProcess.h"

#include <memory>
#include <string>

class QuietChannelHost : public channel::ChannelHost {
  public:
    bool closing() const override { return false; }
    std::string currentDHCPServer() const override { return "192.168.8.1"; }
    channel::PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const channel::PausedTimers&) override {}
};

inline std::unique_ptr<channel::Channel> simChannel(const RouterSimProcess& sim,
                                                    channel::ChannelHost& host) {
    channel::ChannelSetup setup;
    setup.routerHost = "127.0.0.1:" + std::to_string(sim.port());
    setup.httpClients = platform::systemHttpClients();
    return std::make_unique<channel::Channel>(host, setup);
}
