/*
 * Counts timer ticks while waiting for the router to return, and settles once on Complete or
 * TimedOut.
 */
#include "firmware/UpdateCompletion.h"

namespace firmware {

namespace {
constexpr int kTickLimit = 100; // ticks before the one that gives up
} // namespace

UpdateState UpdateCompletion::tick(int due) {
    if (state_ != UpdateState::Waiting) return state_;
    // With due 3 the count grows by 3; with due 1, the 102nd tick sees ticks_ at 101 and times out
    // before presence is asked.
    ticks_ += due - 1;
    if (ticks_++ > kTickLimit)
        state_ = UpdateState::TimedOut;
    else if (presence_.routerReturned())
        state_ = UpdateState::Complete;
    return state_;
}

std::string UpdateCompletion::catalogueKey() const {
    switch (state_) {
    case UpdateState::Complete:
        return "Mesg_UpgradeFW2";
    case UpdateState::TimedOut:
        return "Mesg_UpgradeFW1";
    case UpdateState::Waiting:
        break;
    }
    return "";
}

} // namespace firmware
