/*
 * Renames the guest network. Set checks the new name and builds a GuestNetwork from it, together
 * with the host's enabled and hidden states. It sends that with sendCommand_GuestWLAP and tells
 * the host of the change only when the router saved it.
 */
#include "ui/edits/WirelessSettingEditGuest.h"

#include "ui/edits/DialogKeys.h"
#include "ui/edits/SsidKeyFilter.h"
#include "ui/notices/Mesg2.h"

namespace ui {

TFormWirelessSettingEditGuest::TFormWirelessSettingEditGuest(channel::Channel& channel,
                                                             WirelessSettingEditGuestHost& host)
    : kit::Form("TFormWirelessSettingEditGuest"), channel_(channel), host_(host) {
    declareClientSize(287, 65);
    setKeyPreview(true);
    EdtOriSSID.setEnabled(false);
    EdtNewSSID.setMaxLength(static_cast<int>(channel::kSsidCapacity));

    onKeyDown = [this](int& key) { FormKeyDown(key); };
    EdtNewSSID.onKeyPress = [this](char32_t& key) { EdtNewSSIDKeyPress(key); };
    btnGuestSSIDSet.onClick = [this] { btnGuestSSIDSetClick(); };
    btnGuestSSIDCancel.onClick = [this] { btnGuestSSIDCancelClick(); };
}

void TFormWirelessSettingEditGuest::setCurrentName(const std::string& name) {
    EdtOriSSID.setText(name);
    EdtNewSSID.setText(name);
}

void TFormWirelessSettingEditGuest::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnGuestSSIDSetClick(); }, [this] { btnGuestSSIDCancelClick(); });
}

void TFormWirelessSettingEditGuest::EdtNewSSIDKeyPress(char32_t& key) {
    filterSsidKey(EdtNewSSID, key);
}

void TFormWirelessSettingEditGuest::refuse(Msg entry) {
    host_.showMessage(entry, kMessageError);
    EdtNewSSID.setFocus();
}

void TFormWirelessSettingEditGuest::btnGuestSSIDSetClick() {
    const std::string& name = EdtNewSSID.text();
    // A refused name leaves the dialog shown, with the focus back in the new name field.
    if (const auto refusal = ssidRefusal(name, Msg::Mesg2_Error16)) return refuse(*refusal);

    channel::GuestNetwork network;
    network.wl_ssid = name;
    // Enabled and hidden come from the host, so only the name changes on the router.
    network.wl_enabled = host_.guestEnabled() ? 1 : 0;
    network.wl_hidden = host_.guestHidden() ? 1 : 0;
    // Hidden before the progress appears and closed only after reportChange, so the dialog never
    // shows beside the progress.
    hide();
    host_.showApplyProgress();
    const bool saved = channel_.sendCommand_GuestWLAP(channel::kDirectionSet, network);
    if (saved) host_.guestNetworkChanged(network);
    reportChange(host_, channel_, saved);
    close();
}

void TFormWirelessSettingEditGuest::btnGuestSSIDCancelClick() {
    close();
}

} // namespace ui
