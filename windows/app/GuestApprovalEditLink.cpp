/*
 * Passes a changed access code back to the Guest Access Setting page for display.
 */
#include "app/GuestApprovalEditLink.h"
#include "app/Pathwise.h"

void GuestApprovalEditLink::accessCodeChanged(const std::string& code) {
    app_.forms->advanced.guestAccessPage.showAccessCode(code);
}
