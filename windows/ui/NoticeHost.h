#pragma once
// What the notice dialogs need from the rest of the utility; the main form provides it.
#include <string>

namespace ui {

class NoticeHost {
  public:
    virtual ~NoticeHost() = default;

    virtual void log(const std::string& text) = 0;

    // Device link check in silent mode: true when the router can be reached.
    virtual bool linkIsUp() = 0;
    // Reads the host adapters again: true when the router's adapter is back.
    virtual bool routerAdapterFound() = 0;
    virtual void stopConnectPathwiseTimer() = 0;
    virtual void setGuestNotificationTimer(bool running) = 0;
    // The site survey window's guest-prompt switch, and the device state's copy of it.
    virtual bool guestPromptOn() = 0;
    virtual void setPopupEnabled(bool enabled) = 0;
    // The advanced settings window and the site survey window's guest sharing group.
    virtual void setSettingsWindowsEnabled(bool enabled) = 0;
    virtual void showUploadedFirmwareVersion() = 0;

    virtual void closeAdvancedWindow() = 0;
    virtual void closeSiteSurvey() = 0;
    // As a click on the tray icon does.
    virtual void openSiteSurvey() = 0;
    virtual void startReinstall() = 0;
    virtual void switchAdapterToDhcp() = 0;
    virtual void deleteSelectedProfile() = 0;
    // Shows the profile edit dialog with its SSID field disabled.
    virtual void editProfileKeepingSsid() = 0;
    virtual void sendResetDefault() = 0;
    virtual void importProfiles() = 0;
    virtual void refreshProfilePage() = 0;
    // Sends the private network change without waiting for its result.
    virtual void sendPrivateNetworkChange() = 0;
    virtual bool privateSsidEditOpen() = 0;
    virtual void restoreHideSsidChoice() = 0;

    virtual void closeSupervisorCodeDialog() = 0;
    // Empties the code field and shows the dialog modally.
    virtual void showSupervisorCodeDialog() = 0;
};

} // namespace ui
