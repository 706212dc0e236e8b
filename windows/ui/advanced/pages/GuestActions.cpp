/*
 * Sends an access-right change for the ticked guest MACs in batches of up to ten, one set command
 * per batch, and reports the outcome once. For example, 23 MACs go as batches starting at 0, 10
 * and 20, the last holding three.
 */
#include "ui/advanced/pages/GuestActions.h"

#include "ui/advanced/pages/MacClonePage.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>
#include <optional>

namespace ui {

namespace {
constexpr size_t kBatchSize = 10;
} // namespace

bool GuestActions::sendBatch(const std::vector<std::string>& macs, size_t first,
                             GuestAction action) {
    // The last batch is clamped to the list's end.
    const size_t end = std::min(first + kBatchSize, macs.size());
    channel::GuestList list;
    for (size_t row = first; row < end; ++row) {
        const auto mac = parseMac(macs[row]);
        // Unparseable MACs are skipped, so a batch may hold fewer entries, or none, and is still
        // sent.
        if (!mac) continue;
        channel::Guest& guest = list.guests[list.count++];
        guest.mac = *mac;
        guest.listCode = static_cast<uint8_t>(action);
    }
    log_("AccessRightClick");
    host_.showApplyProgress();
    return channel_.sendCommand_AccessRight(channel::kDirectionSet, list);
}

GuestActionOutcome GuestActions::AccessRightClick(const std::vector<std::string>& tickedMacs,
                                                  GuestAction action) {
    GuestActionOutcome outcome;
    // With nothing ticked, only an error shows, and both outcome flags stay false.
    if (tickedMacs.empty()) {
        host_.showMessage(Msg::Mesg2_Error3, kMessageError);
        return outcome;
    }
    outcome.allSaved = true;
    for (size_t first = 0; first < tickedMacs.size(); first += kBatchSize) {
        // The first rejected batch stops the loop; earlier batches stay applied and mark
        // listsChanged.
        if (!sendBatch(tickedMacs, first, action)) {
            outcome.allSaved = false;
            break;
        }
        outcome.listsChanged = true;
    }
    reportChange(host_, channel_, outcome.allSaved);
    return outcome;
}

} // namespace ui
