#pragma once
// After an upload the router restarts; the update is complete when it comes back within the
// time the image allows, and failed when the 102nd tick of that time passes without it.
#include <string>

namespace firmware {

// Whether the router is there again (its adapter found, or it answers).
class RouterPresence {
  public:
    virtual ~RouterPresence() = default;
    virtual bool routerReturned() = 0;
};

enum class UpdateState { Waiting, Complete, TimedOut };

class UpdateCompletion {
  public:
    explicit UpdateCompletion(RouterPresence& presence) : presence_(presence) {}
    // One tick of the progress notice's firmware timer; `due` ticks when the last look at the
    // router took longer than a tick, so that slow looks do not stretch the time allowed.
    UpdateState tick(int due = 1);
    UpdateState state() const { return state_; }
    // "Mesg_UpgradeFW2" when complete, "Mesg_UpgradeFW1" when timed out, else "".
    std::string catalogueKey() const;

  private:
    RouterPresence& presence_;
    int ticks_ = 0;
    UpdateState state_ = UpdateState::Waiting;
};

} // namespace firmware
