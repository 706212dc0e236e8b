/*
 * Declares AdvancedWindowLink, which forwards the AdvancedWindow interface to the advanced form of
 * the Pathwise it references.
 */
#pragma once
// The tray menu's way to the advanced settings window.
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
    // This is referenced, not owned, so the Pathwise must outlive the link.
    Pathwise& app_;
};
