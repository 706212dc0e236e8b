#pragma once
// A command channel to routersim over real HTTP, for tests of the windows that drive it; its
// host has no timers to pause and no adapter to ask.
#include "channel/Channel.h"
#include "platform/http/SystemHttp.h"
#include "support/RouterSimProcess.h"

#include <memory>
#include <string>

// The simulator's default supervisor code, "12345678", as the login sends it.
inline constexpr char kSimCodeBase64[] = "MTIzNDU2Nzg=";

class SimChannelHost : public channel::ChannelHost {
  public:
    bool closing() const override { return false; }
    std::string currentDHCPServer() const override { return "192.168.8.1"; }
    channel::PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const channel::PausedTimers&) override {}
};

inline std::unique_ptr<channel::Channel> simChannel(channel::ChannelHost& host,
                                                    const RouterSimProcess& sim) {
    channel::ChannelSetup setup;
    setup.routerHost = "127.0.0.1:" + std::to_string(sim.port());
    setup.httpClients = platform::systemHttpClients();
    return std::make_unique<channel::Channel>(host, setup);
}
