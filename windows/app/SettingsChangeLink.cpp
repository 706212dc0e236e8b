#include "app/SettingsChangeLink.h"

#include "app/Pathwise.h"

namespace settings_change {

void showApplyProgress(Pathwise& app) {
    app.forms->mesg.showApplyProgress(ui::Msg::Mesg_Setting1);
}

void closeProgress(Pathwise& app) {
    app.forms->mesg.endProgress();
}

void showMessage(Pathwise& app, ui::Msg entry, int kind) {
    app.forms->mesg2.showMessage(entry, kind, true);
}

} // namespace settings_change
