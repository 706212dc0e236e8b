#pragma once
// The hidden main form: created first, shown once and hidden at once, then the owner of what the
// other windows share for the whole run.
#include "hostnet/HostState.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/KeyCodes.h"
#include "kit/ListView.h"
#include "kit/PopupMenu.h"
#include "kit/Timer.h"
#include "kit/TrayIcon.h"
#include "platform/Services.h"
#include "shell/HelperWindows.h"
#include "shell/MainFormSeams.h"
#include "shell/OsDetection.h"
#include "ui/notices/PendingAction.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/LanguageSwitch.h"
#include "ui/texts/MessageCatalogue.h"

#include <cstdint>

constexpr char kApplicationTitle[] = "Pathwise";
constexpr char kSiteSurveyMessageName[] = "LinkdeskSiteSurvey";
constexpr uint32_t kWmQueryEndSession = 0x0011;
constexpr uint32_t kWmDeviceChange = 0x0219;
constexpr uint32_t kWmActivateApp = 0x001C;

constexpr int kEnglishLanguage = 1033;

// Where the program finds its language file and how fonts follow a script.
struct MainFormSetup {
    std::string languageFilePath; // "Linkdesk.txt" beside the program
    std::function<void(int charset)> applyCharset;
};

class TFormMain : public kit::Form {
  public:
    TFormMain(platform::Services& services, ThreadWindows& threadWindows, MainFormSetup setup,
              MainFormSeams seams);

    // Creation steps; false when the program must end with exit code 1.
    bool FormCreate();
    void FormShow();
    void beginStartUp();
    void FormClose();
    void FormKeyDown(int& key);
    // The base64 form of the supervisor code dialog's code, for the login command.
    void EncodeSupervisorCode(const std::string& supervisorCode);
    // The main form's window messages that are not the kit's own; true when handled.
    bool WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
    void ApplicationEvents1Deactivate();

    kit::Edit EdtEncodeSupervisorCode{*this, "EdtEncodeSupervisorCode"};
    kit::Button btnEncode{*this, "btnEncode"};
    kit::PopupMenu spSkinPopupMenu1{*this, "spSkinPopupMenu1"};
    kit::TrayIcon spTrayIcon1{*this, "spTrayIcon1"};
    // Guests waiting for a decision, as the router last reported them (name, MAC), and guests
    // whose approval pop-up is open (name, MAC, pop-up handle).
    kit::ListView NotificationListView{*this, "NotificationListView"};
    kit::ListView ShowNotificationListView{*this, "ShowNotificationListView"};

    kit::Timer adapterPollTimer{5000};
    kit::Timer guestPollTimer{6000};
    kit::Timer approvalPopupOpenTimer{100};
    kit::Timer approvalPopupRestackTimer{100};
    kit::Timer startUpTimer{100};
    kit::Timer surveyStatePollTimer{1000};
    kit::Timer privateNetworkJoinTimer{10000};
    kit::Timer cdromSearchTimer{1000};

    OsState os;
    bool closing = false;
    // The tray menu opened the advanced window on Guest Management and the page has not been
    // left since: a guest decided on in the approval notice refreshes the page at once.
    bool openedOnGuestManagement = false;
    uint32_t siteSurveyMessageId = 0;
    // The host role and identity, and the device flags the notices share.
    hostnet::HostState hostState;
    ui::PendingActions pending;
    ui::MessageCatalogue catalogue;
    ui::ControlTexts controlTexts;
    int currentLanguage = kEnglishLanguage;
    WindowSubclassTable subclassTable;

    ui::LanguageSetup languageSetup();

  private:
    void enableDeviceOnRequest();
    void runStartStep(size_t step);
    void readHostIdentity();
    void endSession();

    platform::Services& services_;
    ThreadWindows& threadWindows_;
    MainFormSetup setup_;
    MainFormSeams seams_;
};
