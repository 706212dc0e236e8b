#pragma once
// The tray menu's way to the advanced settings window. Until that window is built, showing it
// and its choices only say so in the log; the guest network and wireless signal state the menu
// hands over are kept so the menu's captions and checks follow them.
#include "shell/AdvancedWindow.h"

class Pathwise;

class AdvancedWindowLink : public AdvancedWindow {
  public:
    explicit AdvancedWindowLink(Pathwise& app) : app_(app) {}

    void showCentred() override;
    void showPage(AdvancedPage page) override;
    std::string privateSsid() override;
    bool privateHidden() override;
    bool guestKnown() override;
    void fillGuest(const std::optional<channel::GuestNetwork>& guest) override;
    std::string guestSsid() override;
    bool guestHidden() override;
    std::optional<bool> radioOn() override;
    void storeRadio(bool on) override;
    void choose(AdvancedChoice choice) override;

  private:
    Pathwise& app_;
    std::optional<channel::GuestNetwork> guest_;
    std::optional<bool> radioOn_;
};
