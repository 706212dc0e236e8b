/*
 * Closes a settings change's progress display, then tells the user whether the change was saved.
 */
#include "ui/advanced/SettingsChangeHost.h"

#include "ui/notices/Mesg2.h"

namespace ui {

void reportChange(SettingsChangeHost& host, const channel::Channel& channel, bool saved) {
    host.closeProgress();
    // A failure after the channel was cancelled shows no message at all.
    if (!saved && channel.cancelled()) return;
    if (saved)
        host.showMessage(Msg::Mesg2_Success1, kMessageInformation);
    else
        host.showMessage(Msg::Mesg2_Fail1, kMessageError);
}

} // namespace ui
