/*
 * Declares AdvancedLink, the answers to ui::AdvancedHost for the advanced settings window as a
 * whole, beside the answers each page shares.
 */
#pragma once
// The utility's side of the advanced settings window.
#include "app/AdvancedPageLink.h"
#include "ui/advanced/Advanced.h"

// Instantiating AdvancedPageLink with ui::AdvancedHost brings in the log, timer, guest prompt and
// charset overrides, already bound to the same Pathwise.
class AdvancedLink : public AdvancedPageLink<ui::AdvancedHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;

    std::vector<std::string> adapterMacs() override;
    int routerAdapterIndex() override;
    void editPrivateNetwork(const std::string& ssid) override;
    void showPrivateInEditDialog(const channel::PrivateNetwork& network) override;
    void editGuestNetwork(const std::string& name) override;
    void openGuestAccessSetting() override;
    void askToContinueDisconnecting() override;
    void closeTrayMenu() override;
    int surveyGuestFlag() override;
    void setSurveyGuestFlag(int flag) override;
    void mirrorGuestChoice(bool enabled) override;
    void surveyHideInitializing() override;
    void surveyWirelessOn() override;
    void surveyShowLink(const channel::LinkState& link) override;
    void resumeAfterRefresh() override;
};
