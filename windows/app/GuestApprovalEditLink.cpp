#include "app/GuestApprovalEditLink.h"
#include "app/Pathwise.h"

#include "shell/MainFormSeams.h"

void GuestApprovalEditLink::accessCodeChanged(const std::string&) {
    // EdtAccessCode of the Guest Access Setting page.
    logMissingFeature("advanced settings window");
}
