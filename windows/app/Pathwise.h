#pragma once
// The whole utility: its windows, created once in a fixed order, the command channel, and the
// links between them.
#include "app/AdministrationLink.h"
#include "app/AdministrationPageLink.h"
#include "app/AdvancedLink.h"
#include "app/AdvancedWindowLink.h"
#include "app/AppEnvironment.h"
#include "app/ApproveNoticeLink.h"
#include "app/ChannelLink.h"
#include "app/ConnectKeyLink.h"
#include "app/GuestAccessPageLink.h"
#include "app/GuestApprovalEditLink.h"
#include "app/GuestManagementPageLink.h"
#include "app/HostCommandsLink.h"
#include "app/HostNetLink.h"
#include "app/HostNetwork.h"
#include "app/HostWifi.h"
#include "app/NoticeLink.h"
#include "app/PppoeAdvancedSettingsLink.h"
#include "app/SiteSurveyLink.h"
#include "app/TrayMenuLink.h"
#include "app/VersionCheckLink.h"
#include "app/WanPageLink.h"
#include "app/WirelessProfileEditLink.h"
#include "app/WirelessProfilePageLink.h"
#include "app/WirelessSettingEditGuestLink.h"
#include "app/WirelessSettingEditLink.h"
#include "channel/Channel.h"
#include "hostwifi/NativeWifi.h"
#include "shell/FormMain.h"
#include "shell/TrayMenu.h"
#include "shell/VersionCheck.h"
#include "ui/advanced/Administration.h"
#include "ui/advanced/Advanced.h"
#include "ui/edits/GuestApprovalEdit.h"
#include "ui/edits/PppoeAdvancedSettings.h"
#include "ui/edits/WirelessProfileEdit.h"
#include "ui/edits/WirelessSettingEdit.h"
#include "ui/edits/WirelessSettingEditGuest.h"
#include "ui/notices/GuestNotifications.h"
#include "ui/notices/Mesg.h"
#include "ui/notices/Mesg2.h"
#include "ui/notices/Mesg3.h"
#include "ui/survey/ConnectKey.h"
#include "ui/survey/Connecting.h"
#include "ui/survey/SiteSurvey.h"

#include <memory>

class Pathwise {
  public:
    explicit Pathwise(AppEnvironment& environment);
    ~Pathwise();

    // The process after the single-instance check: creates the windows, runs the message loop
    // and returns the exit code.
    int run();

    // The windows after the main form, in the order they are created. The approval pop-ups
    // are made one per guest when needed (GuestNotifications); the hide SSID choice lives in
    // the tray menu and the advanced window, so no dialog of its own is built.
    struct Forms {
        Forms(Pathwise& app);
        ui::TFormAdvanced advanced;
        ui::TFormWirelessSettingEdit wirelessSettingEdit;
        ui::TFormWirelessSettingEditGuest wirelessSettingEditGuest;
        TFormNativeWiFi nativeWifi;
        ui::TFormSiteSurvey siteSurvey;
        ui::TFormMesg mesg;
        ui::TFormMesg2 mesg2;
        ui::TFormConnectKey connectKey;
        ui::TFormGuestApprovalEdit guestApprovalEdit;
        ui::TFormWirelessProfileEdit wirelessProfileEdit;
        ui::TFormMesg3 mesg3;
        ui::TFormConnecting connecting;
        ui::TFormPPPoEAdvancedSettings pppoeAdvancedSettings;
        ui::TFormAdministration administration;
    };

    AppEnvironment& environment;
    std::unique_ptr<TFormMain> main;
    ChannelLink channelLink{*this};
    AdministrationLink administrationLink{*this};
    NoticeLink noticeLink{*this};
    SiteSurveyLink siteSurveyLink{*this};
    ConnectKeyLink connectKeyLink{*this};
    HostCommandsLink hostCommandsLink{*this};
    HostNetLink hostNetLink{*this};
    VersionCheckLink versionCheckLink{*this};
    ApproveNoticeLink approveNoticeLink{*this};
    WirelessSettingEditLink wirelessSettingEditLink{*this};
    WirelessSettingEditGuestLink wirelessSettingEditGuestLink{*this};
    GuestApprovalEditLink guestApprovalEditLink{*this};
    AdvancedWindowLink advancedWindowLink{*this};
    WirelessProfilePageLink wirelessProfilePageLink{*this};
    WirelessProfileEditLink wirelessProfileEditLink{*this};
    AdvancedLink advancedLink{*this};
    GuestAccessPageLink guestAccessPageLink{*this};
    GuestManagementPageLink guestManagementPageLink{*this};
    WanPageLink wanPageLink{*this};
    PppoeAdvancedSettingsLink pppoeAdvancedSettingsLink{*this};
    AdministrationPageLink administrationPageLink{*this};
    TrayMenuLink trayMenuLink{*this};
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<HostNetwork> hostNetwork;
    std::unique_ptr<Forms> forms;
    std::unique_ptr<TrayMenu> trayMenu;
    std::unique_ptr<UtilityVersionCheck> versionCheck;
    std::unique_ptr<ui::GuestNotifications> guestNotifications;
    std::unique_ptr<HostWifi> hostWifi;

  private:
    MainFormSeams seams();
    // The fonts of the main windows follow the script of the language in use.
    void applyCharset(int charset);
    // What the notices' Retry and the end of the connect wait carry out again.
    void registerPendingActions();
};
