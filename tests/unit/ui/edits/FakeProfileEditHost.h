/*
 * Fake host for the profile edit dialog. It appends the connect notices and the profile-list
 * change to the same events list the base fake fills with progress events, so tests can check
 * their combined order.
 */
#pragma once
// Records what the profile edit dialog asked of the utility.
#include "advanced/FakeSettingsChangeHost.h"
#include "ui/edits/WirelessProfileEdit.h"

class FakeProfileEditHost : public FakeSettingsChangeHost<ui::WirelessProfileEditHost> {
  public:
    void showConnecting(const std::string& ssid) override {
        events.push_back("connecting " + ssid);
    }
    void closeConnecting() override { events.push_back("connecting closed"); }
    void showCouldNotConnect(const std::string& ssid) override {
        events.push_back("could not connect to " + ssid);
    }
    void profilesChanged() override { events.push_back("profiles changed"); }
};
