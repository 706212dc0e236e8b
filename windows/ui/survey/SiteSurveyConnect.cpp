// The site survey window's side of connecting the router to a listed network: the key choice,
// wlc_connect and wlc_disconnect, and following the router's link state.
#include "channel/Catalogue.h"
#include "kit/EventLoop.h"
#include "ui/notices/Mesg2.h"
#include "ui/survey/ProfileMatch.h"
#include "ui/survey/SiteSurvey.h"

#include <cstdlib>

namespace ui {

namespace {
constexpr uint8_t kNotJoined = 3;
constexpr uint8_t kAfterLeavingOrFailing = 2;
constexpr uint32_t kNotificationDelayMs = 1000;

// A link state counts as not joined only when wlc_state is 3 and wlc_sbstate is 2 together; state
// 3 with substate 1, for example, is still treated as in progress by applyLinkState.
bool notJoined(const channel::LinkState& link) {
    return link.wlc_state == kNotJoined && link.wlc_sbstate == kAfterLeavingOrFailing;
}

} // namespace

std::string TFormSiteSurvey::cell(int row, int column) const {
    return WirelessListView.cellText(row, column);
}

// std::atoi gives 0 for an empty or non-numeric cell, so a blank auth or encrypt column reads the
// same as a stored 0.
int TFormSiteSurvey::cellNumber(int row, int column) const {
    return std::atoi(cell(row, column).c_str());
}

// The button's caption chooses the action: Disconnect leaves the selected network; otherwise the
// stored profile columns choose between asking for a key, connecting openly, offering to edit the
// stored profile, or connecting with the stored key.
void TFormSiteSurvey::btnConnectClick() {
    const int row = WirelessListView.selectedIndex();
    if (row < 0) return;
    const std::string ssid = WirelessListView.item(row).caption;
    if (btnConnect.caption() == text(Msg::SiteSurveybtnDisconnect)) {
        disconnectFrom(ssid);
        return;
    }
    if (!host_.routerOnUsb()) {
        // The computer's own Wi-Fi may drop while the router changes channel: warn first.
        host_.connectConfirmed() = true;
        std::string shown;
        // The warning is skipped when the registry value reads "1" or the key cannot be opened.
        if (host_.readDisconnectInfo(shown) && shown != "1") {
            host_.closeMessages();
            host_.showMessage(Msg::Mesg2_Error27, kMessageQuestion, true);
        }
        if (!host_.connectConfirmed()) return;
    }
    // Clearing the flag makes applyLinkState follow the join again instead of waiting only for a
    // disconnect to end.
    disconnectRequested_ = false;

    channel::NetworkKey request;
    request.ssid = ssid;
    request.auth = static_cast<uint8_t>(cellNumber(row, ColumnAuth));
    request.encrypt = static_cast<uint8_t>(cellNumber(row, ColumnEncrypt));
    // The index is always set, so a previous connect's never leaks into this one.
    request.keyIndex = channel::isWepEncryption(request.encrypt) ? 1 : 0;
    const int storedAuth = cellNumber(row, ColumnpAuth);
    const int storedEncrypt = cellNumber(row, ColumnpEncrypt);
    // The item's data indexes table_.networks; an index outside the table yields an empty Network,
    // so its empty key and default index are what the last branch would send.
    const size_t network = static_cast<size_t>(WirelessListView.item(row).data);
    const channel::Network stored =
        network < table_.networks.size() ? table_.networks[network] : channel::Network{};

    // Both stored columns "0" means the router holds no profile: an encrypted network prompts for
    // a key, and an open one connects at once without closing other messages on refusal.
    if (cell(row, ColumnpAuth) == "0" && cell(row, ColumnpEncrypt) == "0") {
        if (request.encrypt != 0) {
            host_.askKey(request);
        } else {
            host_.showConnecting(ssid);
            sendConnect(request, false, false);
        }
    } else if (!storedProfileFits(request.auth, request.encrypt, storedAuth, storedEncrypt)) {
        host_.offerProfileEdit(channel::NetworkKey{ssid, static_cast<uint8_t>(storedAuth),
                                                   static_cast<uint8_t>(storedEncrypt), stored.key,
                                                   stored.defaultKeyIndex});
    } else if (host_.keyPromptShowsMismatch()) {
        // applyLinkState sets the mismatch flag after a failed join and calls back here, so a
        // stored profile that fits is not retried; the key is asked for instead.
        host_.askKey(request);
    } else {
        // The stored profile replaces the listed auth and encrypt, and a refusal here closes other
        // messages first.
        request.auth = static_cast<uint8_t>(storedAuth);
        request.encrypt = static_cast<uint8_t>(storedEncrypt);
        request.key = stored.key;
        request.keyIndex = stored.defaultKeyIndex;
        host_.showConnecting(ssid);
        sendConnect(request, false, true);
    }
    // Once a connect is under way the old connected marks are stale; setSubItem takes a column one
    // lower than cell reads, as in refreshConnectedMarks.
    if (LabConnectInternet.caption() == text(Msg::LabSiteSurveyMsg1Connecting)) {
        for (int i = 0; i < WirelessListView.count(); ++i)
            WirelessListView.setSubItem(i, ColumnConnected - 1, "");
        btnConnect.setCaption(text(Msg::SiteSurveybtnConnect));
    }
}

void TFormSiteSurvey::connectWithKey(const channel::NetworkKey& request) {
    host_.showConnecting(request.ssid);
    sendConnect(request, true, false);
}

void TFormSiteSurvey::sendConnect(const channel::NetworkKey& request, bool modalRefusal,
                                  bool closeMessages) {
    // A refused command closes the connecting notice; a cancelled channel means the window closed
    // meanwhile, so no error is shown.
    if (!channel_.sendCommand_WLConnect(request)) {
        host_.closeConnecting();
        // Closed by the user meanwhile: nothing failed.
        if (channel_.cancelled()) return;
        if (closeMessages) host_.closeMessages();
        host_.showCouldNotConnect(request.ssid, modalRefusal);
        return;
    }
    // After acceptance linkStatePollTimer starts, and each tick's pollLinkState passes the
    // router's state to applyLinkState until the join ends.
    host_.markProfilesStale();
    showBusy();
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1Connecting));
    LabConnectInternet.setCaption(text(Msg::LabSiteSurveyMsg1Connecting));
    setUplinkPicture(0, "");
    linkStatePollTimer.setEnabled(true);
    host_.showConnecting(request.ssid);
}

void TFormSiteSurvey::disconnectFrom(const std::string& ssid) {
    // Set before sending, so even a refused disconnect leaves applyLinkState waiting for notJoined
    // until the next Connect.
    disconnectRequested_ = true;
    if (!channel_.sendCommand_Disconnect(ssid)) {
        if (!channel_.cancelled()) host_.showMessage(Msg::Mesg2_Fail1, kMessageError, false);
        return;
    }
    showBusy();
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1Disconnecting));
    LabConnectInternet.setCaption(text(Msg::LabSiteSurveyMsg1Disconnecting));
    setUplinkPicture(0, "");
    linkStatePollTimer.setEnabled(true);
}

void TFormSiteSurvey::btnWLCStateClick() {
    // An unanswered query leaves link_ and the panel unchanged.
    if (!channel_.sendCommand_WLCState()) return;
    link_ = channel_.snapshot().linkState;
    applyLinkState(link_);
}

void TFormSiteSurvey::showNotConnected() {
    LabPathwiseMsg1.setCaption("");
    LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1NotConn));
    LabConnectInternet.setCaption(text(Msg::LabConnectInternetWirelessNotConn));
    setUplinkPicture(1, text(Msg::LabSiteSurveyMsg2Wireless));
}

void TFormSiteSurvey::applyLinkState(const channel::LinkState& link) {
    if (disconnectRequested_) {
        // Only the end of the disconnect counts until the next Connect.
        if (!notJoined(link)) return;
        showNotConnected();
        host_.closeConnecting();
        refreshConnectedMarks();
        restoreCursor();
        return;
    }
    if (link.joined()) {
        LabPathwiseMsg1.setCaption(shownSsid(link.wlc_ssid));
        LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg2WANConnect));
        LabConnectInternet.setCaption(text(Msg::LabConnectInternetWireless));
        setUplinkPicture(0, "");
        host_.closeConnecting();
        refreshConnectedMarks();
        restoreCursor();
    } else if (link.wlc_state <= 1) {
        LabPathwiseMsg1.setCaption("");
        LabPathwiseMsg2.setCaption(text(Msg::LabSiteSurveyMsg1Connecting));
        LabConnectInternet.setCaption(text(Msg::LabSiteSurveyMsg1Connecting));
        setUplinkPicture(0, "");
    } else if (notJoined(link)) {
        // The not-connected texts appear only without a cable and with some WAN state set;
        // otherwise pollLinkState's uplink presentation sets the panel.
        if (!link.onEthernetCable() && (link.wwan_state != 0 || link.wan_state != 0))
            showNotConnected();
        // Only a connect this window is still showing a notice for is retried; a not-joined state
        // at any other time stops here.
        if (!host_.connectingShown()) return;
        host_.closeConnecting();
        restoreCursor();
        host_.setKeyPromptMismatch(false);
        const int row = WirelessListView.selectedIndex();
        // An open network cannot have a wrong key, so its failure is not retried.
        if (row >= 0 && cell(row, ColumnEncrypt) == "0") return; // an open network just failed
        // Trace: an encrypted WPA network fails, the flag turns true, and btnConnectClick then
        // reaches askKey even though a fitting profile is stored.
        host_.setKeyPromptMismatch(true);
        btnConnectClick();
    }
}

void TFormSiteSurvey::refreshConnectedMarks() {
    for (int row = 0; row < WirelessListView.count(); ++row) {
        const bool joined =
            isJoinedNetwork(WirelessListView.item(row).caption, cell(row, ColumnBSSID), link_);
        const std::string mark = joined ? text(Msg::LabSiteSurveyMsg2WANConnect) : "";
        // Only cells whose mark differs are rewritten, so the list does not flicker on each
        // two-second poll.
        if (cell(row, ColumnConnected) != mark)
            WirelessListView.setSubItem(row, ColumnConnected - 1, mark);
    }
    captionForSelection();
}

void TFormSiteSurvey::captionForSelection() {
    const int row = WirelessListView.selectedIndex();
    // With no selection the caption falls back to Connect.
    const bool joined = row >= 0 && isJoinedNetwork(WirelessListView.item(row).caption,
                                                    cell(row, ColumnBSSID), link_);
    btnConnect.setCaption(text(joined ? Msg::SiteSurveybtnDisconnect : Msg::SiteSurveybtnConnect));
}

// The link state, then the uplink presentation again: a cable plugged in or pulled shows here.
// With a wireless uplink the presentation goes first, so the link state's texts stay.
void TFormSiteSurvey::pollLinkState() {
    // When unanswered, the previous link_ still drives the uplink presentation below, but
    // applyLinkState is skipped.
    const bool answered = channel_.sendCommand_WLCState();
    if (answered) link_ = channel_.snapshot().linkState;
    LabInitializingMsg.hide();
    if (link_.onEthernetCable()) {
        if (answered) applyLinkState(link_);
        presentEthernet(link_);
    } else if (link_.wwan_state == 0 && link_.wan_state == 0) {
        if (answered) applyLinkState(link_);
        presentNoUplink();
        setUplinkPicture(1, text(Msg::LabSiteSurveyMsg2Wireless));
    } else {
        // Read before presentWirelessReady changes the panel: a switch from Ethernet to a wireless
        // uplink starts a fresh survey.
        const bool wasEthernet = showsEthernet();
        presentWirelessReady();
        if (answered) applyLinkState(link_);
        if (wasEthernet) btnSiteSurveyClick();
        refreshConnectedMarks();
        restoreCursor();
    }
    // With guest notifications on, each poll waits kNotificationDelayMs (1000 ms) with the event
    // loop pumping before asking for notifications.
    if (!host_.notificationTimerEnabled()) return;
    kit::pumpWait(kNotificationDelayMs, true);
    host_.log("Get Notification.");
    host_.pollNotifications();
}

} // namespace ui
