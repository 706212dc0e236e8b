#pragma once
// The site survey window's host: what the window asks of the rest of the utility, and the one
// place the rest of the utility reaches the window through.
#include "platform/Registry.h"
#include "ui/survey/SiteSurvey.h"

class Pathwise;

class SiteSurveyLink : public ui::SiteSurveyHost {
  public:
    explicit SiteSurveyLink(Pathwise& app) : app_(app) {}
    // As a click on the tray icon: opens the window at the taskbar corner.
    void open();
    void showInitializing(bool initializing);
    void showLinkKind(bool usb);
    // linkStatePollTimer, which follows the router's link while the window is open.
    void stopLinkTimer();
    // The tray icon: shown from the start; a click or double click opens the window, a click
    // on its balloon stops the balloon for good.
    void wireTrayIcon();

    void log(const std::string& line) override;
    bool routerOnUsb() override;
    std::string hostAddress() override;
    bool linkCheck() override;
    void setPendingAction(ui::PendingAction action) override;
    void reapplyLanguageCharset() override;
    void closeConnectionTrouble() override;
    bool taskbarPosition(platform::TaskbarPosition& position) override;
    platform::ScreenRect workArea() override;
    bool notificationTimerEnabled() override;
    void setNotificationTimer(bool enabled) override;
    void setSurveyPollTimer(bool enabled) override;
    void pollNotifications() override;
    bool advancedWindowOpen() override;
    void runTrayCommand(ui::TrayCommand command) override;
    void openAdvancedPage(ui::AdvancedPage page) override;
    uint32_t advancedModeCopy(uint32_t lastSwBridge) override;
    void matchAdvancedPages(ui::Uplink uplink, bool usb) override;
    void saveGuestRecord(const channel::GuestNetwork& guest) override;
    void copyGuestChoice(bool enabled, const std::string& message) override;
    void markProfilesStale() override;
    std::string privateSsid() override;
    std::string hostWifiSsid() override;
    void openMakerSite() override;
    void closeTrayMenu() override;
    void showMessage(ui::Msg entry, int kind, bool modal) override;
    void showCouldNotConnect(const std::string& ssid, bool modal) override;
    void closeMessages() override;
    void showProgress(ui::Msg entry) override;
    void closeProgress() override;
    void showBalloon(const std::string& title, const std::string& text) override;
    bool readMinimise(std::string& value) override;
    bool readDisconnectInfo(std::string& value) override;
    bool& connectConfirmed() override;
    void offerProfileEdit(const channel::NetworkKey& stored) override;
    void askKey(const channel::NetworkKey& request) override;
    bool keyPromptShowsMismatch() override;
    void setKeyPromptMismatch(bool mismatch) override;
    void showConnecting(const std::string& ssid) override;
    bool connectingShown() override;
    void closeConnecting() override;

  private:
    bool readSetting(platform::RegistryHive hive, const char* name, std::string& value);

    Pathwise& app_;
};
