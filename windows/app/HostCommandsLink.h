#pragma once
#include "channel/DeviceState.h"
#include "hostnet/HostCommands.h"

class Pathwise;

// The private network as host network discovery and the computer's Wi-Fi take it.
hostnet::PrivateNetwork hostViewOf(const channel::PrivateNetwork& network);

// The router commands of host network discovery, over the command channel.
class HostCommandsLink : public hostnet::HostCommands {
  public:
    explicit HostCommandsLink(Pathwise& app) : app_(app) {}
    bool hasSessionToken() override;
    bool getHost(std::string& hostNumber) override;
    bool setHost(const std::string& hostNumber) override;
    bool getGuestApproval(bool& popupOn) override;
    bool setDmz(uint32_t address) override;
    bool getPrivate(hostnet::PrivateNetwork& network) override;
    bool reboot() override;

  private:
    Pathwise& app_;
};
