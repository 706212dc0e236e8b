/*
 * Implements the host interfaces of all three notice dialogs, with no real effects. Commands
 * append their name, or "log " plus the text, to `calls` in the order they arrive, so a test can
 * match an exact sequence. Queries return public flags that the test sets beforehand, and the two
 * setters store whatever the dialog passed. The DHCP switch, defined in the .cpp, also snapshots
 * the kit busy count.
 */
#pragma once
// Records what the notice dialogs ask of the rest of the utility.
#include "ui/notices/Mesg.h"
#include "ui/notices/Mesg2.h"
#include "ui/notices/Mesg3.h"

#include <string>
#include <vector>

class FakeNoticeHost : public ui::MesgHost, public ui::Mesg2Host, public ui::Mesg3Host {
  public:
    void log(const std::string& text) override { calls.push_back("log " + text); }
    bool linkIsUp() override {
        // Counts every check, so a test can tell how many times a wait polled the link.
        ++linkChecks;
        return linkUp;
    }
    bool routerAdapterFound() override { return adapterFound; }
    void stopConnectPathwiseTimer() override { calls.push_back("stopConnectPathwiseTimer"); }
    void setGuestNotificationTimer(bool running) override { notificationTimer = running; }
    bool guestPromptOn() override { return promptOn; }
    void setSettingsWindowsEnabled(bool enabled) override { settingsEnabled = enabled; }
    void showUploadedFirmwareVersion() override { calls.push_back("showFirmwareVersion"); }
    void closeAdvancedWindow() override { calls.push_back("closeAdvancedWindow"); }
    void closeSiteSurvey() override { calls.push_back("closeSiteSurvey"); }
    void openSiteSurvey() override { calls.push_back("openSiteSurvey"); }
    void startReinstall() override { calls.push_back("startReinstall"); }
    void switchAdapterToDhcp() override;
    void deleteSelectedProfile() override { calls.push_back("deleteSelectedProfile"); }
    void editProfileKeepingSsid() override { calls.push_back("editProfileKeepingSsid"); }
    void sendResetDefault() override { calls.push_back("sendResetDefault"); }
    void importProfiles() override { calls.push_back("importProfiles"); }
    void refreshProfilePage() override { calls.push_back("refreshProfilePage"); }
    void sendPrivateNetworkChange() override { calls.push_back("sendPrivateNetworkChange"); }
    bool privateSsidEditOpen() override { return ssidEditOpen; }
    void restoreHideSsidChoice() override { calls.push_back("restoreHideSsidChoice"); }
    void closeSupervisorCodeDialog() override { calls.push_back("closeSupervisorCodeDialog"); }
    void showSupervisorCodeDialog() override { calls.push_back("showSupervisorCodeDialog"); }

    bool linkUp = false;
    int linkChecks = 0;
    bool adapterFound = false;
    bool promptOn = false;
    bool ssidEditOpen = false;
    bool notificationTimer = false;
    // Starts true, so a dialog that never disables the settings windows leaves it that way.
    bool settingsEnabled = true;
    // Holds the busy count seen inside the DHCP switch. Compared with the count afterwards, it
    // shows whether the dialog held the busy state only around that call.
    int busyDuringDhcpSwitch = 0;
    std::vector<std::string> calls;
};
