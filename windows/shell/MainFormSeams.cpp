/*
 * Fills empty seam entries with lambdas that log the missing feature by name and, where the entry
 * has a result, return a fixed answer.
 */
#include "shell/MainFormSeams.h"

#include "shell/DebugLog.h"

void logMissingFeature(const std::string& feature) {
    DebugLog(feature + ": not part of this build");
}

namespace {
template <class Result, class... Args>
void standIn(std::function<Result(Args...)>& entry, const char* name, Result answer) {
    if (!entry)
        entry = [name, answer](Args...) {
            logMissingFeature(name);
            return answer;
        };
}

template <class... Args> void standIn(std::function<void(Args...)>& entry, const char* name) {
    if (!entry) entry = [name](Args...) { logMissingFeature(name); };
}
} // namespace

void MainFormSeams::fillMissing() {
    // Without a socket layer of its own the program still starts.
    standIn(initializeWinsock, "initializeWinsock", true);
    // setDeviceEnabled and sendLogout answer false and initializeWinsock answers true; the void
    // entries only log.
    standIn(setDeviceEnabled, "SetDeviceEnabled", false);
    standIn(refreshAdapters, "RefreshAdapters");
    standIn(startNativeWifi, "NativeWifi start");
    standIn(closeNativeWifi, "NativeWifi close");
    standIn(showAdministration, "FormAdministration");
    standIn(decideHostRole, "host role check");
    standIn(checkUtilityVersion, "utility version check");
    standIn(offerProfileImport, "profile import offer");
    standIn(startHostSession, "host session start");
    standIn(trayIconClick, "site survey window");
    standIn(sendLogout, "logout", false);
    standIn(stopSiteSurveyTimer, "TimerWLCState");
    standIn(cleanSocket, "myCleanSocket");
    standIn(deviceChange, "device change");
}
