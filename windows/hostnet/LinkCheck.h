#pragma once
// The device link check every command-issuing part runs first: is the router usable now? In
// interactive mode a failure starts what brings the link back (the connect wait, the static
// address warning, the join of the router's private network).
#include "hostnet/AdapterInfo.h"
#include "hostnet/AdapterLists.h"
#include "hostnet/HostCommands.h"
#include "hostnet/HostLog.h"
#include "hostnet/HostRoleDecision.h"
#include "hostnet/HostState.h"
#include "kit/Timer.h"

#include <utility>

namespace hostnet {

class LinkCheckSeams {
  public:
    virtual ~LinkCheckSeams() = default;
    // Clears the supervisor code field and shows TFormAdministration modally (it logs in).
    virtual void showSupervisorDialog() = 0;
    // TFormMesg with Mesg_Connecting1, gauge 0 and visible, OK hidden, connectWaitTimer
    // started, not waiting.
    virtual void showConnectWait() = 0;
    // The message dialog with Mesg2_Error12 (kind 3), not waiting.
    virtual void showStaticAddressWarning() = 0;
    // Joins the router's private network with this computer's Wi-Fi.
    virtual void joinPrivateNetwork() = 0;
};

struct LinkCheckParts {
    const AdapterLists& lists;
    AdapterInfo& adapters;
    HostCommands& commands;
    HostState& state;
    HostRoleDecision& hostRole;
    kit::Timer& timerGetAdapterInfo;
    kit::Timer& timerConnectPathwise;
    LinkCheckSeams& seams;
    LogFn log;
};

class LinkCheck {
  public:
    explicit LinkCheck(LinkCheckParts parts) : p_(std::move(parts)) {}
    // True when the router can be used now.
    bool check(bool interactive);

  private:
    LinkCheckParts p_;
};

} // namespace hostnet
