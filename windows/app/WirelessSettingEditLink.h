#pragma once
#include "app/SettingsChangeLink.h"
#include "ui/edits/WirelessSettingEdit.h"

// The utility's side of the private network edit dialog.
class WirelessSettingEditLink : public SettingsChangeLink<ui::WirelessSettingEditHost> {
  public:
    using SettingsChangeLink::SettingsChangeLink;
    bool routerOnUsb() override;
    bool privateHidden() override;
    void askToContinueDisconnecting() override;
    void privateNetworkChanged(const channel::PrivateNetwork& network) override;
};
