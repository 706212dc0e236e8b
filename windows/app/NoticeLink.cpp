#include "app/NoticeLink.h"

#include "app/Pathwise.h"
#include "kit/EventLoop.h"
#include "shell/DebugLog.h"

void NoticeLink::log(const std::string& text) {
    DebugLog(text);
}

bool NoticeLink::linkIsUp() {
    return app_.hostNetwork->linkCheck.check(false);
}

bool NoticeLink::routerAdapterFound() {
    app_.hostNetwork->presence.RefreshAdapters();
    return app_.hostNetwork->lists.routerOnUsb();
}

void NoticeLink::stopConnectPathwiseTimer() {
    app_.main->privateNetworkJoinTimer.setEnabled(false);
}

void NoticeLink::setGuestNotificationTimer(bool running) {
    app_.main->guestPollTimer.setEnabled(running);
}

bool NoticeLink::guestPromptOn() {
    return app_.forms && app_.forms->siteSurvey.RBPopupOn.checked();
}

// While a change is sent, nothing else on the pages can start another.
void NoticeLink::setSettingsWindowsEnabled(bool enabled) {
    app_.forms->advanced.PageControlAdvanced.setEnabled(enabled);
    app_.forms->siteSurvey.GroupBoxGuestSSID.setEnabled(enabled);
}

void NoticeLink::showUploadedFirmwareVersion() {
    ui::AdministrationPage& page = app_.forms->advanced.administrationPage;
    page.showFirmwareVersion(page.imageVersion());
}

void NoticeLink::closeAdvancedWindow() {
    app_.forms->advanced.close();
}

void NoticeLink::closeSiteSurvey() {
    app_.forms->siteSurvey.close();
}

void NoticeLink::openSiteSurvey() {
    app_.siteSurveyLink.open();
}

void NoticeLink::startReinstall() {
    app_.hostNetwork->reinstall.start();
}

void NoticeLink::switchAdapterToDhcp() {
    const hostnet::AdapterLists& lists = app_.hostNetwork->lists;
    kit::beginBusy();
    app_.hostNetwork->repairs.switchToDhcp(
        lists.selectedItem(hostnet::AdapterColumn::ComboBoxAdapterKeyID),
        lists.selectedItem(hostnet::AdapterColumn::ComboBoxAdapterName));
    kit::endBusy();
}

void NoticeLink::deleteSelectedProfile() {
    app_.forms->advanced.profilePage.deleteSelectedRow();
}

void NoticeLink::editProfileKeepingSsid() {
    app_.forms->wirelessProfileEdit.showKeepingSsid();
}

void NoticeLink::sendResetDefault() {
    app_.channel->sendCommand_ResetDefault();
}

void NoticeLink::importProfiles() {
    if (app_.main->hostState.importFromAdvancedWindow)
        return app_.forms->advanced.profilePage.importConfirmed();
    if (!app_.hostWifi) return logMissingFeature("wireless profile import");
    app_.hostWifi->exporter.exportComputerProfiles();
}

void NoticeLink::refreshProfilePage() {
    app_.forms->advanced.profilePage.importFinished();
}

void NoticeLink::sendPrivateNetworkChange() {
    ui::TFormWirelessSettingEdit& edit = app_.forms->wirelessSettingEdit;
    if (edit.open())
        edit.sendConfirmedChange();
    else
        app_.forms->advanced.sendHiddenChoiceConfirmed();
}

bool NoticeLink::privateSsidEditOpen() {
    return app_.forms->wirelessSettingEdit.open();
}

void NoticeLink::restoreHideSsidChoice() {
    app_.forms->advanced.restoreHiddenChoice();
}

void NoticeLink::closeSupervisorCodeDialog() {
    app_.forms->administration.close();
}

void NoticeLink::showSupervisorCodeDialog() {
    app_.forms->administration.EdtSupervisorCode.setText("");
    app_.forms->administration.showModal();
}
