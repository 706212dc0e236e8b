/*
 * Implements the Administration page's host interface by forwarding each request to the Pathwise
 * app. The app's forms handle the survey, the advanced window and messages. Its host-network
 * services open URLs and choose files, and its service registry and HTTP clients serve downloads
 * and the firmware upload. Firmware confirmation and restart expectations pass through the main
 * form's notice flags.
 */
#include "app/AdministrationPageLink.h"

#include "app/DownloadServer.h"
#include "app/Pathwise.h"
#include "app/RouterAddress.h"
#include "platform/LocalFile.h"
#include "ui/notices/Mesg2.h"

bool AdministrationPageLink::closing() {
    return app_.main->closing;
}

void AdministrationPageLink::resetToDefault() {
    app_.trayMenu->run(ui::PendingAction::ResetToDefault);
}

void AdministrationPageLink::closeSiteSurvey() {
    app_.forms->siteSurvey.close();
}

void AdministrationPageLink::showSurveyOperationMode(uint32_t swBridge) {
    kit::Label& note = app_.forms->siteSurvey.LabOperationModeMsgSurvey;
    const std::string& advice = app_.main->catalogue.text(
        swBridge == 1 ? ui::Msg::LabBridgeModeMsgSurvey : ui::Msg::LabRouterModeMsgSurvey);
    // The caption is set only when it differs from the chosen text, so repeated calls leave an
    // unchanged label alone.
    if (note.caption() != advice) note.setCaption(advice);
}

void AdministrationPageLink::openUrl(const std::string& url) {
    app_.environment.hostNet.launcher.shellStart(url, std::string(), std::string());
}

std::optional<std::string> AdministrationPageLink::chooseFileToOpen(const std::string& title,
                                                                    const std::string& filter) {
    return app_.environment.hostNet.fileDialog.chooseFileToOpen({title, filter});
}

std::string AdministrationPageLink::downloadServer() {
    // The leading :: calls the free downloadServer function, which this member's own name would
    // otherwise hide.
    return ::downloadServer(app_.environment.services.registry);
}

std::string AdministrationPageLink::temporaryFolder() {
    return platform::temporaryFolder();
}

platform::HttpClientFactory AdministrationPageLink::downloadClients() {
    return app_.environment.httpClients;
}

bool AdministrationPageLink::confirmFirmwareUpgrade() {
    ui::NoticeFlags& flags = app_.main->hostState;
    // The flag is cleared first and read back after the question is shown, so only a reply that
    // sets it during showMessage confirms the upgrade.
    flags.firmwareUpgradeConfirmed = false;
    app_.forms->mesg2.showMessage(ui::Msg::Check_Msg2, ui::kMessageQuestion, true);
    return flags.firmwareUpgradeConfirmed;
}

void AdministrationPageLink::expectRouterRestart() {
    ui::NoticeFlags& flags = app_.main->hostState;
    // Marks a restart as under way, clears the router-gone flag and restarts the device change
    // count from zero.
    flags.resetInProgress = true;
    flags.routerGone = false;
    flags.deviceChangeCount = 0;
}

void AdministrationPageLink::startFirmwareProgress(uint32_t tickMs) {
    app_.forms->mesg.startFirmwareUpload(tickMs);
}

void AdministrationPageLink::firmwareUploadFailed() {
    app_.forms->mesg.failFirmwareUpload();
}

void AdministrationPageLink::uploadFirmware(const std::string& imagePath,
                                            const std::string& firmwareLabel,
                                            firmware::UploadHost& observer) {
    // The image goes where every command goes; the router hears nothing before the image passed
    // its header check.
    firmware::UploadSetup setup;
    setup.routerHost = routerAddress(app_.environment.services.registry);
    setup.model = firmware::kRouterModel;
    setup.firmwareLabel = firmwareLabel;
    firmware::uploadFirmware(setup, imagePath, app_.environment.httpClients, observer);
}

void AdministrationPageLink::showMacCloneTab(bool shown) {
    app_.forms->advanced.TabSheetMacClone.setTabVisible(shown);
}

void AdministrationPageLink::hideAdvancedWindow() {
    app_.forms->advanced.hide();
}

void AdministrationPageLink::closeAdvancedWindow() {
    app_.forms->advanced.close();
}
