#include "app/SiteSurveyLink.h"

#include "app/AdvancedPageLink.h"
#include "app/Pathwise.h"
#include "shell/DebugLog.h"
#include "shell/MainFormSeams.h"
#include "shell/Settings.h"

namespace {
// Opened by the Internet picture of the router panel.
constexpr const char* kMakerSite = "https://www.norvane.com/";
} // namespace

void SiteSurveyLink::open() {
    if (app_.forms) app_.forms->siteSurvey.trayClick();
}

void SiteSurveyLink::showInitializing(bool initializing) {
    if (app_.forms) app_.forms->siteSurvey.showInitializing(initializing);
}

void SiteSurveyLink::showLinkKind(bool usb) {
    if (app_.forms) app_.forms->siteSurvey.showLinkKind(usb);
}

void SiteSurveyLink::stopLinkTimer() {
    if (app_.forms) app_.forms->siteSurvey.linkStatePollTimer.setEnabled(false);
}

void SiteSurveyLink::wireTrayIcon() {
    kit::TrayIcon& icon = app_.main->spTrayIcon1;
    icon.setHint(kApplicationTitle);
    icon.onClick = [this] { open(); };
    icon.onDblClick = [this] { open(); };
    icon.onBalloonClick = [this] {
        auto key = app_.environment.services.registry.openKey(
            platform::RegistryHive::CurrentUser, kSettingsKeyPath, platform::RegistryAccess::Write);
        if (key) key->writeString("ReadMinimise", "1");
    };
    app_.main->surveyStatePollTimer.onTimer = [this] { app_.forms->siteSurvey.pollSurveyState(); };
    icon.show();
}

void SiteSurveyLink::log(const std::string& line) {
    DebugLog(line);
}

bool SiteSurveyLink::routerOnUsb() {
    return app_.hostNetwork->lists.routerOnUsb();
}

std::string SiteSurveyLink::hostAddress() {
    return app_.hostNetwork->adapters.current().ipAddress;
}

bool SiteSurveyLink::linkCheck() {
    return app_.hostNetwork->linkCheck.check(true);
}

void SiteSurveyLink::setPendingAction(ui::PendingAction action) {
    app_.main->pending.set(action);
}

void SiteSurveyLink::reapplyLanguageCharset() {
    advanced_page::reapplyLanguageCharset(app_, app_.forms->siteSurvey);
}

void SiteSurveyLink::closeConnectionTrouble() {
    if (app_.forms->mesg3.visible()) app_.forms->mesg3.close();
}

bool SiteSurveyLink::taskbarPosition(platform::TaskbarPosition& position) {
    return app_.environment.hostNet.taskbar.position(position);
}

platform::ScreenRect SiteSurveyLink::workArea() {
    return app_.environment.hostNet.taskbar.workArea();
}

bool SiteSurveyLink::notificationTimerEnabled() {
    return app_.main->guestPollTimer.enabled();
}

void SiteSurveyLink::setNotificationTimer(bool enabled) {
    app_.main->guestPollTimer.setEnabled(enabled);
}

void SiteSurveyLink::setSurveyPollTimer(bool enabled) {
    app_.main->surveyStatePollTimer.setEnabled(enabled);
}

void SiteSurveyLink::pollNotifications() {
    app_.channel->sendCommand_Notification(channel::kDirectionGet);
}

bool SiteSurveyLink::advancedWindowOpen() {
    return app_.forms->advanced.visible();
}

void SiteSurveyLink::runTrayCommand(ui::TrayCommand command) {
    switch (command) {
    case ui::TrayCommand::ConnectPathwise:
        return app_.trayMenu->connectPathwise();
    case ui::TrayCommand::AdvancedSettings:
        return app_.trayMenu->run(ui::PendingAction::AdvancedSettings);
    case ui::TrayCommand::WirelessSetting:
        return app_.trayMenu->run(ui::PendingAction::WirelessSetting);
    case ui::TrayCommand::GuestAccessSetting:
        return app_.trayMenu->run(ui::PendingAction::GuestAccessSetting);
    }
}

void SiteSurveyLink::openAdvancedPage(ui::AdvancedPage page) {
    ui::TFormAdvanced& advanced = app_.forms->advanced;
    switch (page) {
    case ui::AdvancedPage::Mode:
        return advanced.showPage(advanced.TabSheetMode);
    case ui::AdvancedPage::Administration:
        return advanced.showPage(advanced.TabSheetAdministration);
    case ui::AdvancedPage::WirelessProfile:
        return advanced.showPage(advanced.TabSheetWirelessProfile);
    }
}

uint32_t SiteSurveyLink::advancedModeCopy(uint32_t lastSwBridge) {
    return app_.forms->advanced.operationModeCopy(lastSwBridge);
}

void SiteSurveyLink::matchAdvancedPages(ui::Uplink uplink, bool usb) {
    app_.forms->advanced.matchUplink(uplink, usb);
}

void SiteSurveyLink::saveGuestRecord(const channel::GuestNetwork& guest) {
    app_.forms->advanced.saveGuestRecord(guest);
}

void SiteSurveyLink::copyGuestChoice(bool enabled, const std::string& message) {
    app_.forms->advanced.copyGuestChoice(enabled, message);
}

void SiteSurveyLink::markProfilesStale() {
    app_.forms->advanced.profilePage.markStale();
}

std::string SiteSurveyLink::privateSsid() {
    std::string ssid = app_.forms->advanced.privateSsid();
    if (!ssid.empty()) return ssid;
    readSetting(platform::RegistryHive::CurrentUser, "PSSID", ssid);
    return ssid;
}

std::string SiteSurveyLink::hostWifiSsid() {
    // The same query as the private network join: Native Wi-Fi where the system has it, the
    // NDIS access library before.
    std::string& current = app_.main->hostState.currentSsid;
    current.clear();
    if (app_.hostWifi) app_.hostWifi->join.findCurrentSsid();
    return current;
}

void SiteSurveyLink::openMakerSite() {
    app_.environment.hostNet.launcher.shellStart(kMakerSite, std::string(), std::string());
}

void SiteSurveyLink::closeTrayMenu() {
    app_.main->spSkinPopupMenu1.closePopup();
}

void SiteSurveyLink::showMessage(ui::Msg entry, int kind, bool modal) {
    app_.forms->mesg2.showMessage(entry, kind, modal);
}

void SiteSurveyLink::showCouldNotConnect(const std::string& ssid, bool modal) {
    app_.forms->mesg2.showText(app_.main->catalogue.text(ui::Msg::Mesg2_Fail3) + " " + ssid + ".",
                               ui::kMessageError, modal);
}

void SiteSurveyLink::closeMessages() {
    if (app_.forms->mesg2.visible()) app_.forms->mesg2.close();
}

void SiteSurveyLink::showProgress(ui::Msg entry) {
    app_.forms->mesg.showApplyProgress(entry);
}

void SiteSurveyLink::closeProgress() {
    app_.forms->mesg.endProgress();
}

void SiteSurveyLink::showBalloon(const std::string& title, const std::string& text) {
    app_.main->spTrayIcon1.showBalloon(title, text, kit::BalloonIcon::Info);
}

bool SiteSurveyLink::readSetting(platform::RegistryHive hive, const char* name,
                                 std::string& value) {
    auto key = app_.environment.services.registry.openKey(hive, kSettingsKeyPath,
                                                          platform::RegistryAccess::Read);
    if (!key) return false;
    value = key->readString(name).value_or(std::string());
    return true;
}

bool SiteSurveyLink::readMinimise(std::string& value) {
    return readSetting(platform::RegistryHive::CurrentUser, "ReadMinimise", value);
}

bool SiteSurveyLink::readDisconnectInfo(std::string& value) {
    return readSetting(platform::RegistryHive::LocalMachine, "ReadDisconnectInfo", value);
}

bool& SiteSurveyLink::connectConfirmed() {
    return app_.main->hostState.connectConfirmed;
}

void SiteSurveyLink::offerProfileEdit(const channel::NetworkKey& stored) {
    app_.forms->wirelessProfileEdit.prepareModify(stored);
    app_.forms->mesg2.showMessage(ui::Msg::Mesg2_Error21, ui::kMessageQuestion, false);
}

void SiteSurveyLink::askKey(const channel::NetworkKey& request) {
    app_.forms->connectKey.ask(request);
}

bool SiteSurveyLink::keyPromptShowsMismatch() {
    return app_.forms->connectKey.showsMismatch();
}

void SiteSurveyLink::setKeyPromptMismatch(bool mismatch) {
    app_.forms->connectKey.setMismatchTitle(mismatch);
}

void SiteSurveyLink::showConnecting(const std::string& ssid) {
    app_.forms->connecting.showFor(ssid);
}

bool SiteSurveyLink::connectingShown() {
    return app_.forms->connecting.isShown();
}

void SiteSurveyLink::closeConnecting() {
    app_.forms->connecting.closeNotice();
}
