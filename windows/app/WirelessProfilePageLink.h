/*
 * Declares WirelessProfilePageLink on AdvancedPageLink, reusing that base's constructors and
 * adding WirelessProfilePageHost's calls for profile editing, retry confirmation and profile
 * import.
 */
#pragma once
#include "app/AdvancedPageLink.h"
#include "ui/advanced/pages/WirelessProfilePage.h"

// The utility's side of the Wireless Profile page.
class WirelessProfilePageLink : public AdvancedPageLink<ui::WirelessProfilePageHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;
    std::optional<channel::Profile> editProfile(const std::optional<channel::Profile>& current,
                                                std::vector<std::string> otherSsids) override;
    bool& retryProfilesConfirmed() override;
    void offerProfileImport(ui::Msg question) override;
    bool handOverComputerProfiles() override;
};
