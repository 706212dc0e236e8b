#pragma once
// The guest network name dialog: a new name for the guest network, sent with set_guest. The
// guest network does not carry the computer's link, so no confirmation is asked.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "ui/advanced/SettingsChangeHost.h"

#include <string>

namespace ui {

// What the dialog needs from the advanced settings window.
class WirelessSettingEditGuestHost : public SettingsChangeHost {
  public:
    // "Enable" of the guest network switch is checked.
    virtual bool guestEnabled() = 0;
    // The guest SSID's hidden state as last read or set.
    virtual bool guestHidden() = 0;
    // The router took the name: the guest snapshot, the name labels and the guest texts.
    virtual void guestNetworkChanged(const channel::GuestNetwork& network) = 0;
};

class TFormWirelessSettingEditGuest : public kit::Form {
  public:
    TFormWirelessSettingEditGuest(channel::Channel& channel, WirelessSettingEditGuestHost& host);

    // btnEditGuestClick and btnEditGuestSSIDClick: the current guest name in both fields.
    void setCurrentName(const std::string& name);

    kit::Label LabOriGuestSSID{*this, {"LabOriGuestSSID", {7, 6, 150, 18}}};
    kit::Edit EdtOriSSID{*this, {"EdtOriSSID", {160, 7, 120, 12}}};
    kit::Label LabNewGuestSSID{*this, {"LabNewGuestSSID", {7, 24, 150, 18}}};
    kit::Edit EdtNewSSID{*this, {"EdtNewSSID", {160, 23, 120, 12}}};
    kit::Button btnGuestSSIDSet{*this, {"btnGuestSSIDSet", {176, 44, 50, 14}}};
    kit::Button btnGuestSSIDCancel{*this, {"btnGuestSSIDCancel", {230, 44, 50, 14}}};

    void FormKeyDown(int& key);
    void EdtNewSSIDKeyPress(char32_t& key);
    void btnGuestSSIDSetClick();
    void btnGuestSSIDCancelClick();

  private:
    void refuse(Msg entry);

    channel::Channel& channel_;
    WirelessSettingEditGuestHost& host_;
};

} // namespace ui
