#pragma once
#include "app/AdvancedPageLink.h"
#include "ui/advanced/pages/GuestManagementPage.h"

// The utility's side of the Guest Management page: the main form's flag that the tray menu
// opened the window on it.
class GuestManagementPageLink : public AdvancedPageLink<ui::GuestManagementPageHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;
    void clearOpenedOnGuestManagement() override;
};
