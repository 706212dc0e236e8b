/*
 * Implements the tray menu's AdvancedWindow interface on the app's advanced form. Most calls pass
 * straight through; showPage maps an AdvancedPage to a tab sheet, and choose checks one radio
 * button picked by an AdvancedChoice value. Every method dereferences app_.forms, so the forms
 * must exist before the tray menu calls in.
 */
#include "app/AdvancedWindowLink.h"

#include "app/Pathwise.h"

void AdvancedWindowLink::showCentred() {
    ui::TFormAdvanced& advanced = app_.forms->advanced;
    // Centring is set before showing, so the window opens mid-screen on the Wireless Setting tab.
    advanced.setScreenCentre(true);
    advanced.showPage(advanced.TabSheetWirelessSetting);
}

void AdvancedWindowLink::showPage(AdvancedPage page) {
    ui::TFormAdvanced& advanced = app_.forms->advanced;
    switch (page) {
    case AdvancedPage::WirelessSetting:
        return advanced.showPage(advanced.TabSheetWirelessSetting);
    case AdvancedPage::GuestManagement:
        // This flag is read by ApproveNoticeLink::guestDecisionMade and cleared by
        // GuestManagementPageLink.
        app_.main->openedOnGuestManagement = true;
        return advanced.showPage(advanced.TabSheetUserControl);
    case AdvancedPage::GuestAccessSetting:
        return advanced.showPage(advanced.TabSheetGuestApproval);
    case AdvancedPage::MacClone:
        // The MAC clone page is put on its automatic choice before its tab appears.
        advanced.macClonePage.chooseAutomatic();
        return advanced.showPage(advanced.TabSheetMacClone);
    }
}

std::string AdvancedWindowLink::privateSsid() {
    return app_.forms->advanced.privateSsid();
}

bool AdvancedWindowLink::privateHidden() {
    return app_.forms->advanced.privateHidden();
}

bool AdvancedWindowLink::guestKnown() {
    // A guest network counts as known exactly when the form holds a non-empty guest SSID.
    return !guestSsid().empty();
}

void AdvancedWindowLink::fillGuest(const std::optional<channel::GuestNetwork>& guest) {
    app_.forms->advanced.fillGuest(guest);
}

std::string AdvancedWindowLink::guestSsid() {
    return app_.forms->advanced.guestSsid();
}

bool AdvancedWindowLink::guestHidden() {
    return app_.forms->advanced.guestHidden();
}

std::optional<bool> AdvancedWindowLink::radioOn() {
    return app_.forms->advanced.radioOn();
}

void AdvancedWindowLink::storeRadio(bool on) {
    app_.forms->advanced.storeRadio(on);
}

void AdvancedWindowLink::choose(AdvancedChoice choice) {
    ui::TFormAdvanced& advanced = app_.forms->advanced;
    // The array order must match AdvancedChoice's numeric values, since the value indexes it
    // directly; for example, 6 checks RBRadioOn and 7 checks RBRadioOff. The choice must be 0 to
    // 7.
    kit::RadioButton* const buttons[] = {
        &advanced.RBHidePrivateSSIDEnable,
        &advanced.RBHidePrivateSSIDDisable,
        &advanced.RBHideGuestSSIDEnable,
        &advanced.RBHideGuestSSIDDisable,
        &advanced.RBGuestSSIDEnable,
        &advanced.RBGuestSSIDDisable,
        &advanced.RBRadioOn,
        &advanced.RBRadioOff,
    };
    buttons[static_cast<int>(choice)]->setChecked(true);
}
