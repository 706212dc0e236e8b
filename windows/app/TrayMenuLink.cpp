/*
 * Answers the tray menu's requests by forwarding each one to the part of the utility that holds
 * the answer: the host network lists, the site survey link, the message and Advanced windows, the
 * host Wi-Fi join and the router channel. It keeps no state of its own, so every call reads app_
 * again and sees the current forms and channel.
 */
#include "app/TrayMenuLink.h"

#include "app/Pathwise.h"
#include "channel/Catalogue.h"
#include "shell/MainFormSeams.h"

bool TrayMenuLink::routerOnUsb() {
    return app_.hostNetwork->lists.routerOnUsb();
}

void TrayMenuLink::setPendingAction(ui::PendingAction action) {
    app_.siteSurveyLink.setPendingAction(action);
}

bool TrayMenuLink::linkCheck() {
    return app_.siteSurveyLink.linkCheck();
}

// Does nothing when the utility was built without host Wi-Fi services, so the menu item is then a
// no-op.
void TrayMenuLink::joinPrivateNetwork() {
    if (app_.hostWifi) app_.hostWifi->join.joinPrivateNetwork();
}

void TrayMenuLink::trayClick() {
    app_.siteSurveyLink.open();
}

bool TrayMenuLink::resetRunning() {
    return app_.forms->mesg.resetRunning();
}

void TrayMenuLink::askReset(const std::string& caption) {
    app_.forms->mesg2.setCaption(caption);
    app_.forms->mesg2.showMessage(ui::Msg::Mesg_ResetDefault1, ui::kMessageQuestion, false);
}

void TrayMenuLink::upgradeFirmware() {
    ui::TFormAdvanced& advanced = app_.forms->advanced;
    advanced.showPage(advanced.TabSheetAdministration);
}

bool TrayMenuLink::guestSwitchOn() {
    return app_.forms->siteSurvey.RBGuestSSIDEnable.checked();
}

// Empty when the get command fails; otherwise it returns the guest network that the reply left in
// the channel's snapshot.
std::optional<channel::GuestNetwork> TrayMenuLink::readGuest() {
    if (!app_.channel->sendCommand_GuestWLAP(channel::kDirectionGet)) return std::nullopt;
    return app_.channel->snapshot().guestNetwork;
}

// Any nonzero wlc_enabled counts as on; a failed get gives an empty result rather than false.
std::optional<bool> TrayMenuLink::readRadioOn() {
    if (!app_.channel->sendCommand_WLCEnabled(channel::kDirectionGet)) return std::nullopt;
    return app_.channel->snapshot().wlc_enabled != 0;
}

void TrayMenuLink::showSettingProgress() {
    app_.siteSurveyLink.showProgress(ui::Msg::Mesg_Setting1);
}

void TrayMenuLink::exit() {
    app_.main->close();
}

AdvancedWindow& TrayMenuLink::advanced() {
    return app_.advancedWindowLink;
}
