#include "app/ChannelLink.h"

#include "app/Pathwise.h"

bool ChannelLink::closing() const {
    return app_.main->closing;
}

std::string ChannelLink::currentDHCPServer() const {
    return app_.hostNetwork->adapters.current().dhcpServer;
}

channel::PausedTimers ChannelLink::pauseTimers() {
    channel::PausedTimers paused;
    paused.notification = app_.main->TimerNotification.enabled();
    app_.main->TimerNotification.setEnabled(false);
    return paused;
}

void ChannelLink::resumeTimers(const channel::PausedTimers& paused) {
    if (paused.notification) app_.main->TimerNotification.setEnabled(true);
}
