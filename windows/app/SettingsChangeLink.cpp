#include "app/SettingsChangeLink.h"

#include "app/Pathwise.h"

namespace settings_change {

void showApplyProgress(Pathwise& app) {
    ui::TFormMesg& progress = app.forms->mesg;
    progress.showProgress(app.main->catalogue.text(ui::Msg::Mesg_Setting1),
                          progress.TimerProgressApply);
}

void closeProgress(Pathwise& app) {
    app.forms->mesg.endProgress();
}

void showMessage(Pathwise& app, ui::Msg entry, int kind) {
    app.forms->mesg2.showMessage(entry, kind, true);
}

} // namespace settings_change
