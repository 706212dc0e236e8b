/*
 * Lets the command channel stop the app's polling timers around its work and restore them
 * afterwards. pauseTimers records which timers were running, and resumeTimers restarts only those.
 */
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
    paused.notification = app_.main->guestPollTimer.enabled();
    app_.main->guestPollTimer.setEnabled(false);
    // Before the forms exist, only the guest poll timer is paused, and wlcState keeps
    // PausedTimers' initial value.
    if (app_.forms) {
        kit::Timer& linkTimer = app_.forms->siteSurvey.linkStatePollTimer;
        paused.wlcState = linkTimer.enabled();
        linkTimer.setEnabled(false);
    }
    return paused;
}

void ChannelLink::resumeTimers(const channel::PausedTimers& paused) {
    if (paused.notification) app_.main->guestPollTimer.setEnabled(true);
    // The link state poll restarts only while the site survey is visible, even if it was running
    // before the pause.
    if (paused.wlcState && app_.forms && app_.forms->siteSurvey.visible())
        app_.forms->siteSurvey.linkStatePollTimer.setEnabled(true);
}
