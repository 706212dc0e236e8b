/*
 * Implements the advanced window's host callbacks over the Pathwise app. It lists the host
 * adapters' MACs and the selected adapter, and opens the private and guest edit dialogs. It also
 * relays guest choices and uplink state to the site survey form.
 */
#include "app/AdvancedLink.h"

#include "app/Pathwise.h"

std::vector<std::string> AdvancedLink::adapterMacs() {
    const hostnet::AdapterLists& lists = app_.hostNetwork->lists;
    std::vector<std::string> macs;
    // Collects the MAC column of every adapter row in list order; the result is empty when no
    // adapters are listed.
    for (int i = 0; i < lists.count(); ++i)
        macs.push_back(lists.item(hostnet::AdapterColumn::ComboBoxAdapterMAC, i));
    return macs;
}

int AdvancedLink::routerAdapterIndex() {
    return app_.hostNetwork->lists.selected();
}

void AdvancedLink::editPrivateNetwork(const std::string& ssid) {
    ui::TFormWirelessSettingEdit& edit = app_.forms->wirelessSettingEdit;
    edit.setCurrentSsid(ssid);
    edit.showModal();
}

void AdvancedLink::showPrivateInEditDialog(const channel::PrivateNetwork& network) {
    app_.forms->wirelessSettingEdit.showNetwork(network);
}

void AdvancedLink::editGuestNetwork(const std::string& name) {
    ui::TFormWirelessSettingEditGuest& edit = app_.forms->wirelessSettingEditGuest;
    edit.setCurrentName(name);
    edit.showModal();
}

void AdvancedLink::openGuestAccessSetting() {
    app_.trayMenu->run(ui::PendingAction::GuestAccessSetting);
}

void AdvancedLink::askToContinueDisconnecting() {
    app_.forms->mesg2.showMessage(ui::Msg::Mesg2_Error22, ui::kMessageQuestion, false);
}

void AdvancedLink::closeTrayMenu() {
    app_.main->spSkinPopupMenu1.closePopup();
}

int AdvancedLink::surveyGuestFlag() {
    return app_.forms->siteSurvey.guestFlag();
}

void AdvancedLink::setSurveyGuestFlag(int flag) {
    app_.forms->siteSurvey.setGuestFlag(flag);
}

void AdvancedLink::mirrorGuestChoice(bool enabled) {
    app_.forms->siteSurvey.followGuestChoice(enabled);
}

void AdvancedLink::surveyHideInitializing() {
    app_.forms->siteSurvey.LabInitializingMsg.hide();
}

void AdvancedLink::surveyWirelessOn() {
    app_.forms->siteSurvey.showWirelessBackOn();
}

void AdvancedLink::surveyShowLink(const channel::LinkState& link) {
    // A wan_state of 1 shows the uplink as Ethernet, and any other value shows none.
    app_.forms->siteSurvey.presentUplink(
        link.wan_state == 1 ? ui::Uplink::Ethernet : ui::Uplink::None, link);
}

void AdvancedLink::resumeAfterRefresh() {
    kit::Timer& notifications = app_.main->guestPollTimer;
    // The guest poll timer is switched back on only if it was off, a guest prompt was chosen and
    // the router is not gone; the survey form resumes in every case.
    if (!notifications.enabled() && guestPromptChosen() && !app_.main->hostState.routerGone)
        notifications.setEnabled(true);
    app_.forms->siteSurvey.resumeAfterAdvancedRefresh();
}
