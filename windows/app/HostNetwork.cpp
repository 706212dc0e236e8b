/*
 * Builds the host network discovery objects, each from the members declared before it plus the
 * app's timers, main form state and links. It then points the adapter poll and CD-ROM search
 * timers at presence and reinstall. app.main, hostCommandsLink and hostNetLink must already exist
 * when this runs.
 */
#include "app/HostNetwork.h"

#include "app/Pathwise.h"
#include "shell/DebugLog.h"

// Members are built in declaration order, so the header must keep each member after those it
// receives; for example, adapters comes after ndis, and hostSession after lists and adapters.
HostNetwork::HostNetwork(Pathwise& app, platform::HostNetServices& services)
    : ndis(services.ndis), adapters(services.ipHelper, app.environment.services.registry, ndis,
                                    DebugLog, app.main->os.osClass),
      drivers(services.deviceControl, DebugLog),
      dhcp(app.environment.services.registry, drivers, DebugLog),
      repairs(drivers, dhcp, services.elevation, DebugLog),
      hostRole(lists, app.hostCommandsLink, app.main->hostState, DebugLog),
      hostSession({lists, adapters, ndis, app.hostCommandsLink, app.main->hostState,
                   app.main->guestPollTimer, app.hostNetLink, DebugLog, app.main->os.osClass}),
      presence({lists, adapters, app.main->hostState, hostRole, hostSession,
                app.main->adapterPollTimer, app.main->cdromSearchTimer, app.hostNetLink, DebugLog,
                app.main->os.osClass}),
      linkCheck({lists, adapters, app.hostCommandsLink, app.main->hostState, hostRole,
                 app.main->adapterPollTimer, app.main->privateNetworkJoinTimer, app.hostNetLink,
                 DebugLog}),
      reinstall({services.launcher, services.drives, app.environment.services.systemInfo, repairs,
                 app.hostCommandsLink, app.main->cdromSearchTimer, app.hostNetLink}) {
    // The timer handlers capture this, so the HostNetwork must stay alive while these timers can
    // fire.
    app.main->adapterPollTimer.onTimer = [this] { presence.pollAdapters(); };
    app.main->cdromSearchTimer.onTimer = [this] { reinstall.searchForCdrom(); };
}
