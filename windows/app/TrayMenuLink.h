/*
 * Declares TrayMenuLink, which implements TrayMenuHost over the Pathwise it was constructed with.
 * It holds only that reference, so the Pathwise must outlive the link.
 */
#pragma once
// The tray menu's host on the whole utility.
#include "shell/TrayMenu.h"

class Pathwise;

class TrayMenuLink : public TrayMenuHost {
  public:
    explicit TrayMenuLink(Pathwise& app) : app_(app) {}

    bool routerOnUsb() override;
    void setPendingAction(ui::PendingAction action) override;
    bool linkCheck() override;
    void joinPrivateNetwork() override;
    void trayClick() override;
    bool resetRunning() override;
    void askReset(const std::string& caption) override;
    void upgradeFirmware() override;
    bool guestSwitchOn() override;
    std::optional<channel::GuestNetwork> readGuest() override;
    std::optional<bool> readRadioOn() override;
    void showSettingProgress() override;
    void exit() override;
    AdvancedWindow& advanced() override;

  private:
    Pathwise& app_;
};
