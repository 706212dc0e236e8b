/*
 * Declares WirelessProfileEditLink, which adds the connecting, failure and profile-change calls to
 * SettingsChangeLink and takes that base's constructors as they are.
 */
#pragma once
#include "app/SettingsChangeLink.h"
#include "ui/edits/WirelessProfileEdit.h"

// The utility's side of the profile edit dialog.
class WirelessProfileEditLink : public SettingsChangeLink<ui::WirelessProfileEditHost> {
  public:
    using SettingsChangeLink::SettingsChangeLink;
    void showConnecting(const std::string& ssid) override;
    void closeConnecting() override;
    void showCouldNotConnect(const std::string& ssid) override;
    void profilesChanged() override;
};
