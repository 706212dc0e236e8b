/*
 * Runs the current action's handler from a table indexed by the action's code; SupervisorCode and
 * actions with no handler do nothing.
 */
#include "ui/notices/PendingAction.h"

#include <cstddef>

namespace ui {

void PendingActions::setHandler(PendingAction action, std::function<void()> handler) {
    handlers_[static_cast<std::size_t>(action)] = std::move(handler);
}

void PendingActions::carryOut() const {
    if (current_ == PendingAction::SupervisorCode) return;
    const auto& handler = handlers_[static_cast<std::size_t>(current_)];
    if (handler) handler();
}

} // namespace ui
