#pragma once
// Whether this computer is the router's host: always over USB; over Wi-Fi when the router's
// host number is this computer's or the router had none and takes ours.
#include "hostnet/AdapterLists.h"
#include "hostnet/HostCommands.h"
#include "hostnet/HostLog.h"
#include "hostnet/HostState.h"

#include <utility>

namespace hostnet {

class HostRoleDecision {
  public:
    HostRoleDecision(const AdapterLists& lists, HostCommands& commands, HostState& state, LogFn log)
        : lists_(lists), commands_(commands), state_(state), log_(std::move(log)) {}

    // Sets and returns the host role.
    int decide();

  private:
    int settle(int role);

    const AdapterLists& lists_;
    HostCommands& commands_;
    HostState& state_;
    LogFn log_;
};

} // namespace hostnet
