/*
 * Builds the tray icon's popup menu from the public MenuItem fields, wires each entry to its
 * command, and refreshes the submenus' captions and checks whenever the menu pops up. Commands go
 * through run, which records the pending action on the host first and carries it out at once only
 * when the link check passes. carryOut is also what the host's connect wait calls later with the
 * same action. The Hide SSID, guest sharing and wireless submenus take their state from the
 * advanced settings window, and read from the router through the host only what that window does
 * not yet hold.
 */
#include "shell/TrayMenu.h"

using ui::PendingAction;

namespace {

// A menu caption shows "&" as typed only when it is doubled.
std::string asTyped(const std::string& text) {
    // Each "&" is doubled, so "A&B" becomes "A&&B" and the menu shows "A&B" instead of underlining
    // B as an accelerator.
    std::string caption;
    for (char c : text) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

} // namespace

TrayMenu::TrayMenu(kit::PopupMenu& menu, TrayMenuHost& host) : host_(host) {
    kit::MenuItem& root = menu.items();
    // The order of this list is the order of the root menu, with Exit last.
    for (kit::MenuItem* item :
         {&MenuConnectPathwise, &MenuAdvancedSettings, &MenuWirelessSetting, &MenuUserControl,
          &MenuGuestApproval, &MenuHideSSID, &MenuMACClone, &MenuResettodefault,
          &MenuUpgradeFirmware, &MenuGuestNetworksharing, &MenuWireless, &MenuExit})
        root.add(*item);
    // Hide SSID gets two entries; the guest sharing and wireless submenus get one each.
    MenuHideSSID.add(MenuHidePrivateSSID);
    MenuHideSSID.add(MenuHideGuestNetworkname);
    MenuGuestNetworksharing.add(MenuGuestNetworksharingEnabled);
    MenuWireless.add(MenuWirelessOn);
    // Hidden entries stay for the other windows that carry out their commands.
    for (kit::MenuItem* item : {&MenuWirelessSetting, &MenuUserControl, &MenuGuestApproval,
                                &MenuMACClone, &MenuResettodefault, &MenuUpgradeFirmware})
        item->setVisible(false);
    // MenuWireless starts hidden; spSkinPopupMenu1Popup shows it only while the router is on USB.
    MenuWireless.setVisible(false);

    // Each time the menu opens, the submenus are filled again before they can be seen.
    menu.onPopup = [this] { spSkinPopupMenu1Popup(); };
    MenuConnectPathwise.onClick = [this] { connectPathwise(); };
    // Each entry in this table reaches carryOut through run with its own action; the hidden
    // entries still get their handlers here.
    const std::pair<kit::MenuItem*, PendingAction> commands[] = {
        {&MenuAdvancedSettings, PendingAction::AdvancedSettings},
        {&MenuWirelessSetting, PendingAction::WirelessSetting},
        {&MenuUserControl, PendingAction::GuestManagement},
        {&MenuGuestApproval, PendingAction::GuestAccessSetting},
        {&MenuMACClone, PendingAction::MacClone},
        {&MenuResettodefault, PendingAction::ResetToDefault},
        {&MenuUpgradeFirmware, PendingAction::UpgradeFirmware},
    };
    for (const auto& command : commands) {
        const PendingAction action = command.second;
        // The action is captured by value because the table is local and is gone once the
        // constructor returns.
        command.first->onClick = [this, action] { run(action); };
    }
    // toggle picks the first choice when the entry is checked: a checked Hide Private SSID asks
    // for ShowPrivateSsid.
    MenuHidePrivateSSID.onClick = [this] {
        toggle(MenuHidePrivateSSID, PendingAction::HideSsid, AdvancedChoice::ShowPrivateSsid,
               AdvancedChoice::HidePrivateSsid);
    };
    MenuHideGuestNetworkname.onClick = [this] {
        toggle(MenuHideGuestNetworkname, PendingAction::HideSsid, AdvancedChoice::ShowGuestSsid,
               AdvancedChoice::HideGuestSsid);
    };
    // The order differs from the Hide entries: a checked sharing entry asks for DisableGuestSsid,
    // an unchecked one for EnableGuestSsid.
    MenuGuestNetworksharingEnabled.onClick = [this] {
        toggle(MenuGuestNetworksharingEnabled, PendingAction::GuestNetworkSharing,
               AdvancedChoice::DisableGuestSsid, AdvancedChoice::EnableGuestSsid);
    };
    MenuWirelessOn.onClick = [this] {
        toggle(MenuWirelessOn, PendingAction::Wireless, AdvancedChoice::RadioOff,
               AdvancedChoice::RadioOn);
    };
    MenuExit.onClick = [this] { host_.exit(); };
}

// The action is stored before the check so that, when the router cannot be reached, the connect
// wait still has it to carry out later.
void TrayMenu::run(PendingAction action) {
    host_.setPendingAction(action);
    if (host_.linkCheck()) carryOut(action);
}

void TrayMenu::carryOut(PendingAction action) {
    AdvancedWindow& advanced = host_.advanced();
    switch (action) {
    case PendingAction::AdvancedSettings:
        return advanced.showCentred();
    case PendingAction::WirelessSetting:
        return advanced.showPage(AdvancedPage::WirelessSetting);
    case PendingAction::GuestManagement:
        return advanced.showPage(AdvancedPage::GuestManagement);
    case PendingAction::GuestAccessSetting:
        return advanced.showPage(AdvancedPage::GuestAccessSetting);
    case PendingAction::MacClone:
        return advanced.showPage(AdvancedPage::MacClone);
    case PendingAction::ResetToDefault:
        // While the reset timer runs, a second reset command does nothing; otherwise the question
        // is titled with this entry's caption.
        if (!host_.resetRunning()) host_.askReset(MenuResettodefault.caption());
        return;
    case PendingAction::UpgradeFirmware:
        return host_.upgradeFirmware();
    // The submenus' commands: opening one again reads what the router holds now.
    case PendingAction::HideSsid:
        return fillHideSsid();
    case PendingAction::GuestNetworkSharing:
        return MenuGuestNetworksharingEnabled.setChecked(host_.guestSwitchOn());
    case PendingAction::Wireless:
        // The wireless state is read only with the router on USB, the same condition under which
        // the popup shows that entry.
        if (host_.routerOnUsb()) fillWireless();
        return;
    // Other pending actions need nothing from the tray menu.
    default:
        return;
    }
}

// The private network is joined first; the tray click follows, in that order.
void TrayMenu::connectPathwise() {
    host_.joinPrivateNetwork();
    host_.trayClick();
}

void TrayMenu::spSkinPopupMenu1Popup() {
    // The USB state is read once and drives both the entry's visibility and whether its check is
    // filled.
    const bool usb = host_.routerOnUsb();
    MenuWireless.setVisible(usb);
    fillHideSsid();
    MenuGuestNetworksharingEnabled.setChecked(host_.guestSwitchOn());
    if (usb) fillWireless();
}

void TrayMenu::fillHideSsid() {
    AdvancedWindow& advanced = host_.advanced();
    MenuHidePrivateSSID.setCaption(asTyped(advanced.privateSsid()));
    MenuHidePrivateSSID.setChecked(advanced.privateHidden());
    // The guest network is read from the router only when the advanced window does not know it
    // yet. A failed read reaches fillGuest as empty, which shows no name and marks the guest
    // network enabled.
    if (!advanced.guestKnown()) advanced.fillGuest(host_.readGuest());
    MenuHideGuestNetworkname.setCaption(asTyped(advanced.guestSsid()));
    MenuHideGuestNetworkname.setChecked(advanced.guestHidden());
}

void TrayMenu::fillWireless() {
    AdvancedWindow& advanced = host_.advanced();
    // radioOn is empty when neither radio button is checked. Only then is the router asked, and a
    // failed read is stored as on.
    if (!advanced.radioOn()) advanced.storeRadio(host_.readRadioOn().value_or(true));
    // After storeRadio one button is checked, so the fallback to true here applies only if the
    // window still reports neither.
    MenuWirelessOn.setChecked(advanced.radioOn().value_or(true));
}

void TrayMenu::toggle(const kit::MenuItem& item, PendingAction action, AdvancedChoice whenChecked,
                      AdvancedChoice whenUnchecked) {
    // The pending action is set before the progress notice and the change, for any later step that
    // reads it.
    host_.setPendingAction(action);
    host_.showSettingProgress();
    host_.advanced().choose(item.checked() ? whenChecked : whenUnchecked);
}
