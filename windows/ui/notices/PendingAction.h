#pragma once
// What the user last asked for, kept so it can be carried out again once the router can be
// reached. Each tray command sets it before it checks the link to the router.
#include <array>
#include <functional>

namespace ui {

enum class PendingAction {
    AdvancedSettings = 0,
    WirelessSetting = 1,
    GuestManagement = 2,
    GuestAccessSetting = 3,
    HideSsid = 4,
    MacClone = 5,
    ResetToDefault = 6,
    SiteSurvey = 7,
    UpgradeFirmware = 8,
    UpgradeUtility = 9,
    GuestNetworkSharing = 10,
    Wireless = 11,
    // Only the connection-trouble notice's Retry carries this one out.
    SupervisorCode = 12,
};

class PendingActions {
  public:
    PendingAction current() const { return current_; }
    void set(PendingAction action) { current_ = action; }
    void setHandler(PendingAction action, std::function<void()> handler);
    // Runs the handler of the current action (codes 0 to 11; the supervisor code prompt is
    // the caller's own business).
    void carryOut() const;

  private:
    PendingAction current_ = PendingAction::SiteSurvey;
    std::array<std::function<void()>, 13> handlers_;
};

} // namespace ui
