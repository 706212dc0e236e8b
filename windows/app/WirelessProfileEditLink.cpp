/*
 * Carries the profile edit dialog's connecting and failure notices to the main forms and the site
 * survey link. After profiles change, it marks the Advanced window's profile page stale.
 */
#include "app/WirelessProfileEditLink.h"
#include "app/Pathwise.h"

#include "shell/MainFormSeams.h"

void WirelessProfileEditLink::showConnecting(const std::string& ssid) {
    app_.forms->connecting.showFor(ssid);
}

void WirelessProfileEditLink::closeConnecting() {
    app_.forms->connecting.closeNotice();
}

void WirelessProfileEditLink::showCouldNotConnect(const std::string& ssid) {
    app_.siteSurveyLink.showCouldNotConnect(ssid, false);
}

void WirelessProfileEditLink::profilesChanged() {
    app_.forms->advanced.profilePage.markStale();
}
