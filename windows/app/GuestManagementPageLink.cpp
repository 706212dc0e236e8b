/*
 * Clears the main form flag that AdvancedWindowLink::showPage sets for Guest Management.
 */
#include "app/GuestManagementPageLink.h"

#include "app/Pathwise.h"

void GuestManagementPageLink::clearOpenedOnGuestManagement() {
    app_.main->openedOnGuestManagement = false;
}
