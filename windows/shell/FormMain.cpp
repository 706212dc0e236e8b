/*
 * Runs the hidden main form's life. The constructor wires controls, handlers and the start-up
 * timer. FormCreate checks the system and prepares sockets and adapters. FormShow sets the
 * language and arms the timer, whose tick runs the start-up steps one per loop turn. WndProc
 * routes the session-end, activation, device-change and site-survey messages. FormClose logs out a
 * host, stops timers and gives back the helper windows' procedures. The closing flag, pending
 * action and host state are shared by these paths.
 */
#include "shell/FormMain.h"

#include "kit/EventLoop.h"
#include "kit/MessageBox.h"
#include "shell/Base64.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <cstdlib>
#include <ctime>
#include <iterator>

TFormMain::TFormMain(platform::Services& services, ThreadWindows& threadWindows,
                     MainFormSetup setup, MainFormSeams seams)
    : kit::Form("TFormMain"), services_(services), threadWindows_(threadWindows),
      setup_(std::move(setup)), seams_(std::move(seams)) {
    // Empty charset and seam entries are filled here, so later calls need no checks.
    if (!setup_.applyCharset) setup_.applyCharset = [](int) {};
    seams_.fillMissing();
    spTrayIcon1.setPopupMenu(&spSkinPopupMenu1);
    EdtEncodeSupervisorCode.hide();
    btnEncode.hide();
    NotificationListView.hide();
    NotificationListView.addColumn("Message", 200);
    NotificationListView.addColumn("Mac Address", 250);
    ShowNotificationListView.hide();
    ShowNotificationListView.addColumn("Message", 200);
    ShowNotificationListView.addColumn("Mac Address", 200);
    ShowNotificationListView.addColumn("Handle", 80);
    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction&) { FormClose(); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    setKeyPreview(true);
    setWindowState(kit::WindowState::Minimized);
    // Only wired here; FormShow enables it, and its first tick disables it.
    startUpTimer.onTimer = [this] { beginStartUp(); };
}

bool TFormMain::FormCreate() {
    const auto warn = [](const std::string& text) {
        kit::messageBox(text, "", {kit::MessageIcon::Warning, kit::MessageButtons::Ok});
    };
    // Both failure verdicts end creation; only an unsupported system has already shown the
    // warning.
    if (DetectOs(services_.systemInfo, os, warn) != OsVerdict::Supported) return false;
    setCaption(kApplicationTitle);
    // WndProc opens the site survey when this id arrives; a zero id is never matched.
    siteSurveyMessageId = services_.singleInstance.registerMessage(kSiteSurveyMessageName);
    enableDeviceOnRequest();
    if (!seams_.initializeWinsock()) {
        kit::messageBox("WSAStartup Failed!", kApplicationTitle,
                        {kit::MessageIcon::Warning, kit::MessageButtons::Ok});
        return false;
    }
    closing = false;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    seams_.refreshAdapters();
    // The last start-up step opens the site survey only if this is still the pending action by
    // then.
    pending.set(ui::PendingAction::SiteSurvey);
    // Only helper windows that exist at this moment are subclassed; FormClose restores them.
    subclassHelperWindows(threadWindows_, subclassTable);
    return true;
}

void TFormMain::enableDeviceOnRequest() {
    auto key = services_.registry.openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                                          platform::RegistryAccess::Write);
    // Acts only when the value reads exactly "1"; writing "0" afterwards means each request
    // enables the device once.
    if (!key || key->readString("EnableDevice") != std::optional<std::string>("1")) return;
    seams_.setDeviceEnabled("usb_rndisx", true);
    key->writeString("EnableDevice", "0");
}

ui::LanguageSetup TFormMain::languageSetup() {
    return ui::LanguageSetup{services_.registry, services_.systemInfo,
                             kSettingsKeyPath,   setup_.languageFilePath,
                             DebugLog,           setup_.applyCharset};
}

void TFormMain::FormShow() {
    const ui::TextSinks sinks{catalogue, controlTexts};
    sinks.setEnglish();
    ui::LanguageSwitch(languageSetup(), sinks, kEnglishLanguage, true, currentLanguage);
    // Native Wi-Fi is started only for the Vista and 7 classes, matching FormClose.
    if (os.osClass == OS_VISTA || os.osClass == OS_WIN7) seams_.startNativeWifi();
    hostState.hostRole = hostnet::kHostRoleNotHost;
    readHostIdentity();
    startUpTimer.setEnabled(true);
}

void TFormMain::readHostIdentity() {
    const std::string systemDirectory = services_.systemInfo.systemDirectory();
    // The first three characters name the drive root, e.g. "C:\" from "C:\Windows\System32"; a
    // failed read stores 0.
    hostState.hostIdentity =
        services_.systemInfo.volumeSerialNumber(systemDirectory.substr(0, 3)).value_or(0);
}

void TFormMain::beginStartUp() {
    startUpTimer.setEnabled(false);
    DebugLog("FormAdministration->Show2");
    runStartStep(0);
}

// Each step runs from the loop, so that what the user did during the previous one (Escape,
// say) is handled before the next; once the utility closes, the rest is dropped.
void TFormMain::runStartStep(size_t step) {
    const std::function<void()> steps[] = {
        seams_.showAdministration,
        seams_.decideHostRole,
        seams_.checkUtilityVersion,
        seams_.offerProfileImport,
        [this] {
            if (hostState.hostRole == hostnet::kHostRoleHost) seams_.startHostSession();
        },
        [this] {
            if (pending.current() == ui::PendingAction::SiteSurvey) seams_.trayIconClick();
        },
    };
    // After FormClose sets closing, or past the last step, the chain ends.
    if (closing || step >= std::size(steps)) return;
    steps[step]();
    kit::post([this, step] { runStartStep(step + 1); });
}

void TFormMain::FormClose() {
    DebugLog("(FormClose)Entering...");
    // Logs out while the socket is still open, before cleanSocket below.
    if (hostState.hostRole == hostnet::kHostRoleHost) seams_.sendLogout();
    closing = true;
    seams_.stopSiteSurveyTimer();
    adapterPollTimer.setEnabled(false);
    guestPollTimer.setEnabled(false);
    privateNetworkJoinTimer.setEnabled(false);
    if (os.osClass == OS_VISTA || os.osClass == OS_WIN7) seams_.closeNativeWifi();
    seams_.cleanSocket();
    restoreHelperWindows(threadWindows_, subclassTable);
    DebugLog("(FormClose)Leaving...");
}

void TFormMain::FormKeyDown(int& key) {
    if (key == kit::kKeyEscape) close();
}

void TFormMain::EncodeSupervisorCode(const std::string& supervisorCode) {
    EdtEncodeSupervisorCode.setText(Base64Encode(supervisorCode, true));
}

bool TFormMain::WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
    if (message != 0 && message == siteSurveyMessageId) {
        seams_.trayIconClick();
        return false; // the form's normal handling still sees it
    }
    if (message == kWmQueryEndSession) {
        // Answers 1 so the session may end, after closing this utility's windows.
        result = 1;
        endSession();
        return true;
    }
    // A zero wParam means the application lost activation.
    if (message == kWmActivateApp && wParam == 0) {
        ApplicationEvents1Deactivate();
        return false;
    }
    if (message == kWmDeviceChange) {
        seams_.deviceChange(wParam, lParam);
        result = 1;
        return true;
    }
    return false;
}

void TFormMain::endSession() {
    // Classes up to 9, which covers XP SP3 and everything below it, quit the loop at once; the
    // later classes only close the advanced and site survey windows.
    if (os.osClass <= 9) {
        kit::quit(0);
        return;
    }
    if (kit::Form* advanced = kit::findForm("TFormAdvanced")) advanced->close();
    kit::Form* survey = kit::findForm("TFormSiteSurvey");
    if (survey && survey->visible()) {
        DebugLog("FormSiteSurvey->Close2");
        survey->close();
    }
}

// Posted, so the menu closes after the deactivation message has been handled.
void TFormMain::ApplicationEvents1Deactivate() {
    // An open popup menu closes when the user clicks elsewhere.
    kit::post([this] { spSkinPopupMenu1.closePopup(); });
}
