#pragma once
// Approve, Block and Delete on the Guest Management page (AccessRightClick): the ticked guests
// of the active list are sent with set_usercontrol in batches of at most ten.
#include "channel/Channel.h"
#include "ui/advanced/SettingsChangeHost.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// The list code set_usercontrol writes for each guest.
enum class GuestAction : uint8_t { Approve = 1, Block = 2, Delete = 3 };

struct GuestActionOutcome {
    // Every batch was taken: "Changes has been saved.".
    bool allSaved = false;
    // At least one batch was taken, so the lists no longer match the router: read them again.
    bool listsChanged = false;
};

class GuestActions {
  public:
    GuestActions(channel::Channel& channel, SettingsChangeHost& host,
                 std::function<void(const std::string&)> log)
        : channel_(channel), host_(host), log_(std::move(log)) {}

    // `tickedMacs`: the "Mac Address" column of the ticked rows, top to bottom. A value that
    // does not split into six parts at ":" is left out.
    GuestActionOutcome AccessRightClick(const std::vector<std::string>& tickedMacs,
                                        GuestAction action);

  private:
    bool sendBatch(const std::vector<std::string>& macs, size_t first, GuestAction action);

    channel::Channel& channel_;
    SettingsChangeHost& host_;
    std::function<void(const std::string&)> log_;
};

} // namespace ui
