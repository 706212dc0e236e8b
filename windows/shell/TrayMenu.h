#pragma once
// The tray icon's popup menu: its entries in their order, which of them show, the submenus'
// captions and checks filled before it opens, and the commands behind them.
#include "kit/MenuItem.h"
#include "kit/PopupMenu.h"
#include "shell/AdvancedWindow.h"
#include "ui/notices/PendingAction.h"

class TrayMenuHost {
  public:
    virtual ~TrayMenuHost() = default;
    virtual bool routerOnUsb() = 0;
    virtual void setPendingAction(ui::PendingAction action) = 0;
    // The device link check in interactive mode: false when the router cannot be reached, and
    // the connect wait carries out the pending action later.
    virtual bool linkCheck() = 0;
    // Joins the private network with the stored settings.
    virtual void joinPrivateNetwork() = 0;
    virtual void trayClick() = 0;
    // The progress notice's reset timer is running.
    virtual bool resetRunning() = 0;
    // The reset question, titled with the menu entry's caption.
    virtual void askReset(const std::string& caption) = 0;
    virtual void upgradeFirmware() = 0;
    // The site survey window's guest switch.
    virtual bool guestSwitchOn() = 0;
    virtual std::optional<channel::GuestNetwork> readGuest() = 0;
    // wlc_enabled, none when get_wlc_enabled fails.
    virtual std::optional<bool> readRadioOn() = 0;
    virtual void showSettingProgress() = 0;
    virtual void exit() = 0;
    virtual AdvancedWindow& advanced() = 0;
};

class TrayMenu {
  public:
    TrayMenu(kit::PopupMenu& menu, TrayMenuHost& host);

    // Sets the pending action and, once the link check passes, carries it out.
    void run(ui::PendingAction action);
    // A command's steps after the link check, also what the connect wait carries out again.
    void carryOut(ui::PendingAction action);
    void connectPathwise();

    // The key table sets the captions; the two Hide SSID entries have no key of their own.
    kit::MenuItem MenuConnectPathwise{"MenuConnectPathwise"};
    kit::MenuItem MenuAdvancedSettings{"MenuAdvancedSettings"};
    kit::MenuItem MenuWirelessSetting{"MenuWirelessSetting"};
    kit::MenuItem MenuUserControl{"MenuUserControl"};
    kit::MenuItem MenuGuestApproval{"MenuGuestApproval"};
    kit::MenuItem MenuHideSSID{"MenuHideSSID"};
    kit::MenuItem MenuHidePrivateSSID{"MenuHidePrivateSSID", "Hide Private SSID"};
    kit::MenuItem MenuHideGuestNetworkname{"MenuHideGuestNetworkname", "Hide Guest Network name"};
    kit::MenuItem MenuMACClone{"MenuMACClone"};
    kit::MenuItem MenuResettodefault{"MenuResettodefault"};
    kit::MenuItem MenuUpgradeFirmware{"MenuUpgradeFirmware"};
    kit::MenuItem MenuGuestNetworksharing{"MenuGuestNetworksharing"};
    kit::MenuItem MenuGuestNetworksharingEnabled{"MenuGuestNetworksharingEnabled"};
    kit::MenuItem MenuWireless{"MenuWireless"};
    kit::MenuItem MenuWirelessOn{"MenuWirelessOn"};
    kit::MenuItem MenuExit{"MenuExit"};

  private:
    void spSkinPopupMenu1Popup();
    void fillHideSsid();
    void fillWireless();
    // A submenu entry: checks the opposite choice on the advanced settings window.
    void toggle(const kit::MenuItem& item, ui::PendingAction action, AdvancedChoice whenChecked,
                AdvancedChoice whenUnchecked);

    TrayMenuHost& host_;
};
