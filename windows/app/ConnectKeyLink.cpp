/*
 * Passes the key prompt's and connecting notice's requests to the app. A key goes to the site
 * survey form; retries and cancels run on a new thread.
 */
#include "app/ConnectKeyLink.h"

#include "app/Pathwise.h"
#include "kit/EventLoop.h"
#include "ui/survey/CancelJoin.h"

void ConnectKeyLink::connectWithKey(const channel::NetworkKey& request) {
    app_.forms->siteSurvey.connectWithKey(request);
}

void ConnectKeyLink::retryStoredProfiles() {
    channel::Channel& channel = *app_.channel;
    // The thread captures the channel by reference, so the channel must outlive it.
    kit::startThread([&channel] { channel.sendCommand_RetryProfile(); });
}

void ConnectKeyLink::cancelJoin() {
    channel::Channel& channel = *app_.channel;
    kit::startThread([&channel] { ui::CancelJoin(channel); });
}

bool ConnectKeyLink::taskbarPosition(platform::TaskbarPosition& position) {
    return app_.environment.hostNet.taskbar.position(position);
}

platform::ScreenRect ConnectKeyLink::workArea() {
    return app_.environment.hostNet.taskbar.workArea();
}
