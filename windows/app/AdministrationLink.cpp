/*
 * Implements the supervisor code dialog's host callbacks by reaching into the Pathwise app's main
 * form and its forms. These callbacks flag the dialog as open, close the settings windows, queue a
 * pending action, encode the entered code, and show errors or exit.
 */
#include "app/AdministrationLink.h"

#include "app/Pathwise.h"
#include "shell/DebugLog.h"

void AdministrationLink::setSupervisorDialogOpen(bool open) {
    app_.main->hostState.supervisorDialogOpen = open;
}

void AdministrationLink::closeSettingsWindows() {
    app_.forms->advanced.close();
    ui::TFormSiteSurvey& survey = app_.forms->siteSurvey;
    // The site survey is hidden and closed only while it is visible.
    if (!survey.visible()) return;
    DebugLog("FormSiteSurvey->Close1");
    survey.hide();
    survey.close();
}

void AdministrationLink::setPendingAction(ui::PendingAction action) {
    app_.main->pending.set(action);
}

std::string AdministrationLink::EncodeSupervisorCode() {
    app_.main->EncodeSupervisorCode(app_.forms->administration.EdtSupervisorCode.text());
    // The result is read back from the main form's field, which the EncodeSupervisorCode call just
    // above writes.
    return app_.main->EdtEncodeSupervisorCode.text();
}

void AdministrationLink::showError(const std::string& catalogueKey) {
    if (const auto entry = ui::MessageCatalogue::find(catalogueKey))
        app_.forms->mesg2.showMessage(*entry, ui::kMessageError, true);
}

void AdministrationLink::showConnectionTrouble() {
    app_.forms->mesg3.showTrouble();
}

void AdministrationLink::exitUtility() {
    app_.main->close();
}
