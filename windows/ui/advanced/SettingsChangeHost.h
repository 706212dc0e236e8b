#pragma once
// How a settings dialog reports a change it sends to the router: the progress notice in its
// apply mode while the command runs, then the outcome in the message dialog.
#include "channel/Channel.h"
#include "ui/texts/MessageCatalogue.h"

namespace ui {

class SettingsChangeHost {
  public:
    virtual ~SettingsChangeHost() = default;
    // "Setting..." with the gauge advanced by the notice's apply timer.
    virtual void showApplyProgress() = 0;
    virtual void closeProgress() = 0;
    // A catalogue message with the picture of `kind` (MessageKind), shown modally.
    virtual void showMessage(Msg entry, int kind) = 0;
};

// Closes the progress notice and shows "Changes has been saved." or "Changes not saved.";
// nothing when the change was cancelled by a close on this thread (the user's own act).
void reportChange(SettingsChangeHost& host, const channel::Channel& channel, bool saved);

} // namespace ui
