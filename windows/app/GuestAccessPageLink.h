#pragma once
#include "app/AdvancedPageLink.h"
#include "ui/advanced/pages/GuestAccessPage.h"

// The utility's side of the Guest Access Setting page: the site survey window's prompt
// switch and the two dialogs the page opens.
class GuestAccessPageLink : public AdvancedPageLink<ui::GuestAccessPageHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;
    void setSurveyGuestPrompt(bool on) override;
    void editAccessCode(const std::string& code) override;
    void editGuestName(const std::string& name) override;
    void guestNetworkRead(const std::optional<channel::GuestNetwork>& guest) override;
};
