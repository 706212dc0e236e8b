/*
 * Declares ChannelLink, the channel::ChannelHost that answers from a referenced Pathwise about its
 * closing flag, current DHCP server and polling timers.
 */
#pragma once
#include "channel/ChannelHost.h"

class Pathwise;

// The main form's side of the command channel.
class ChannelLink : public channel::ChannelHost {
  public:
    explicit ChannelLink(Pathwise& app) : app_(app) {}
    bool closing() const override;
    std::string currentDHCPServer() const override;
    channel::PausedTimers pauseTimers() override;
    void resumeTimers(const channel::PausedTimers& paused) override;

  private:
    Pathwise& app_;
};
