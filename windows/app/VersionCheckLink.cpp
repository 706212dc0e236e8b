/*
 * Lets the version check ask the router for its utility version over the channel, and answer
 * through the message windows.
 */
#include "app/VersionCheckLink.h"

#include "app/Pathwise.h"

bool VersionCheckLink::routerOnUsb() {
    return app_.hostNetwork->lists.routerOnUsb();
}

// A failed Version command returns false and leaves version untouched.
bool VersionCheckLink::routerUtilityVersion(std::string& version) {
    if (!app_.channel->sendCommand_Version()) return false;
    version = app_.channel->snapshot().versions.utilityver;
    return true;
}

void VersionCheckLink::closeProgressNotice() {
    if (app_.forms->mesg.visible()) app_.forms->mesg.close();
}

void VersionCheckLink::askToUpgrade(ui::Msg question, const std::string& caption) {
    ui::TFormMesg2& mesg2 = app_.forms->mesg2;
    if (!caption.empty()) mesg2.setCaption(caption);
    mesg2.showMessage(question, ui::kMessageQuestion, true);
}
