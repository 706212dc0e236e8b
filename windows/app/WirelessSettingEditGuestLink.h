#pragma once
#include "app/SettingsChangeLink.h"
#include "ui/edits/WirelessSettingEditGuest.h"

// The utility's side of the guest network name dialog.
class WirelessSettingEditGuestLink : public SettingsChangeLink<ui::WirelessSettingEditGuestHost> {
  public:
    using SettingsChangeLink::SettingsChangeLink;
    bool guestEnabled() override;
    bool guestHidden() override;
    void guestNetworkChanged(const channel::GuestNetwork& network) override;
};
