#pragma once
// What the main form's life cycle asks of the other subsystems. The app fills each entry with
// the subsystem's own routine; an entry left empty logs that it is not part of this build.
#include <cstdint>
#include <functional>
#include <string>

// Logs that a feature this build does not have was asked for.
void logMissingFeature(const std::string& feature);

struct MainFormSeams {
    std::function<bool()> initializeWinsock;
    std::function<bool(const std::string& service, bool enable)> setDeviceEnabled;
    std::function<void()> refreshAdapters;
    std::function<void()> startNativeWifi;
    std::function<void()> closeNativeWifi;
    // Clears the code field and shows the supervisor code dialog modally.
    std::function<void()> showAdministration;
    std::function<void()> decideHostRole;
    std::function<void()> checkUtilityVersion;
    std::function<void()> offerProfileImport;
    std::function<void()> startHostSession;
    // Opens the site survey window, as a click on the tray icon.
    std::function<void()> trayIconClick;
    std::function<bool()> sendLogout;
    std::function<void()> stopSiteSurveyTimer;
    std::function<void()> cleanSocket;
    std::function<void(uintptr_t event, intptr_t data)> deviceChange;

    // Gives every empty entry a stand-in that logs its absence (and, where a result is
    // expected, answers as a harmless success or failure).
    void fillMissing();
};
