/*
 * Forwards the Guest Access Setting page's requests to the survey's pop-up radio pair, the access
 * code dialog, the guest name dialog and the advanced form.
 */
#include "app/GuestAccessPageLink.h"

#include "app/Pathwise.h"

void GuestAccessPageLink::setSurveyGuestPrompt(bool on) {
    ui::TFormSiteSurvey& survey = app_.forms->siteSurvey;
    (on ? survey.RBPopupOn : survey.RBPopupOff).setChecked(true);
}

void GuestAccessPageLink::editAccessCode(const std::string& code) {
    app_.forms->guestApprovalEdit.editCode(code);
}

void GuestAccessPageLink::editGuestName(const std::string& name) {
    // The name is set before the modal dialog opens, so the dialog starts filled in.
    app_.forms->wirelessSettingEditGuest.setCurrentName(name);
    app_.forms->wirelessSettingEditGuest.showModal();
}

void GuestAccessPageLink::guestNetworkRead(const std::optional<channel::GuestNetwork>& guest) {
    app_.forms->advanced.takeGuestNetwork(guest);
}
