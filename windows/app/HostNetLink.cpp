/*
 * Carries host network discovery's requests to the windows, notices and host Wi-Fi of the running
 * Pathwise. Some site survey and advanced form calls return early when app_.forms is null. The
 * host Wi-Fi calls check app_.hostWifi and log the missing feature instead of acting when it is
 * absent. For the reinstall notice, the link keeps its own tick counter beside the message form's
 * progress gauge.
 */
#include "app/HostNetLink.h"

#include "app/Pathwise.h"
#include "kit/EventLoop.h"
#include "shell/MainFormSeams.h"

void HostNetLink::closeAdvancedWindow() {
    if (app_.forms) app_.forms->advanced.close();
}

bool HostNetLink::siteSurveyExists() {
    return app_.forms != nullptr;
}

bool HostNetLink::siteSurveyClosed() {
    // The survey counts as closed both when no forms exist and when it is hidden.
    return !app_.forms || !app_.forms->siteSurvey.visible();
}

bool HostNetLink::siteSurveyWindowCreated() {
    // Gives the same answer as siteSurveyExists: true once the forms are created.
    return app_.forms != nullptr;
}

void HostNetLink::hideAndCloseSiteSurvey() {
    if (!app_.forms) return;
    app_.forms->siteSurvey.hide();
    app_.forms->siteSurvey.close();
}

void HostNetLink::showSiteSurveyInitializing(bool initializing) {
    app_.siteSurveyLink.showInitializing(initializing);
}

void HostNetLink::showSiteSurveyLink(bool usb) {
    app_.siteSurveyLink.showLinkKind(usb);
}

void HostNetLink::trayIconClick() {
    app_.siteSurveyLink.open();
}

void HostNetLink::runVersionCheck() {
    if (app_.versionCheck) app_.versionCheck->CheckVersion();
}

bool HostNetLink::advancedBusy() {
    return app_.forms->advanced.busy();
}

// The reply is in the device state; the window takes it on the UI thread.
void HostNetLink::copyPrivateToAdvanced(const hostnet::PrivateNetwork&) {
    // The parameter is not used. The network is copied from the snapshot here, on the calling
    // thread. The posted task carries that copy and captures this, so the link must outlive the
    // task.
    const channel::PrivateNetwork network = app_.channel->snapshot().privateNetwork;
    kit::post([this, network] { app_.forms->advanced.privateNetworkChanged(network); });
}

void HostNetLink::addWirelessProfile(const hostnet::HostProfile& profile) {
    // This statement logs and leaves in one step, and the same guard pattern is used by each void
    // host Wi-Fi call below.
    if (!app_.hostWifi) return logMissingFeature("wireless profile installation");
    app_.hostWifi->profiles.AddWirelessProfile(profile.ssid, profile.key, profile.keyIndex,
                                               profile.cipherCode, profile.authCode);
}

bool HostNetLink::nativeWifiCurrentSsid(int adapterIndex, std::string& ssid) {
    if (!app_.hostWifi) {
        // This call must return a result, so it logs and answers false.
        logMissingFeature("Native WiFi");
        return false;
    }
    return app_.forms->nativeWifi.connectedSsid(adapterIndex, ssid);
}

void HostNetLink::recordPrivateNetwork(const hostnet::HostProfile& profile) {
    if (!app_.hostWifi) return logMissingFeature("private network record");
    app_.hostWifi->record.record(profile);
}

void HostNetLink::sendPendingProfileExport() {
    if (!app_.hostWifi) return logMissingFeature("wireless profile export");
    app_.hostWifi->sendPendingProfileExport();
}

void HostNetLink::showSupervisorDialog() {
    app_.noticeLink.showSupervisorCodeDialog();
}

void HostNetLink::showConnectWait() {
    app_.forms->mesg.startConnectWait();
}

void HostNetLink::showStaticAddressWarning() {
    app_.forms->mesg2.showMessage(ui::Msg::Mesg2_Error12, ui::kMessageWarning, false);
}

void HostNetLink::joinPrivateNetwork() {
    if (!app_.hostWifi) return logMissingFeature("private network join");
    app_.hostWifi->join.joinPrivateNetwork();
}

void HostNetLink::showUpdating() {
    // The reinstall tick counter restarts at 0 each time the updating progress is shown.
    reinstallTicks_ = 0;
    app_.forms->mesg.showProgress(ui::Msg::Mesg_UpgradeUtility1);
}

int HostNetLink::gaugeProgress() {
    return app_.forms->mesg.progress();
}

void HostNetLink::setGaugeProgress(int progress) {
    app_.forms->mesg.setProgress(progress);
}

void HostNetLink::finish(bool gaveUp) {
    const ui::Msg gaveUpText = ui::Msg::Mesg_UpgradeUtility2;
    // Giving up passes Mesg_UpgradeUtility2 as the closing text, and success passes nullptr. The
    // local lives through the call.
    app_.forms->mesg.endProgress(gaveUp ? &gaveUpText : nullptr);
}
