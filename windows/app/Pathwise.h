#pragma once
// The whole utility: its windows, created once in a fixed order, the command channel, and the
// links between them.
#include "app/AdministrationLink.h"
#include "app/AppEnvironment.h"
#include "app/ChannelLink.h"
#include "app/HostCommandsLink.h"
#include "app/HostNetLink.h"
#include "app/HostNetwork.h"
#include "app/HostWifi.h"
#include "app/NoticeLink.h"
#include "channel/Administration.h"
#include "channel/Channel.h"
#include "hostwifi/NativeWifi.h"
#include "shell/FormMain.h"
#include "ui/Advancedsettings.h"
#include "ui/Approvenotice.h"
#include "ui/Connecting.h"
#include "ui/Connectkey.h"
#include "ui/Guestapprovaledit.h"
#include "ui/Hidessid.h"
#include "ui/Mesg.h"
#include "ui/Mesg2.h"
#include "ui/Mesg3.h"
#include "ui/Pppoeadvancedsettings.h"
#include "ui/Sitesurvey.h"
#include "ui/Wirelessprofileedit.h"
#include "ui/Wirelesssettingedit.h"
#include "ui/Wirelesssettingeditguest.h"

#include <memory>

class Pathwise {
  public:
    explicit Pathwise(AppEnvironment& environment);
    ~Pathwise();

    // The process after the single-instance check: creates the windows, runs the message loop
    // and returns the exit code.
    int run();

    // The windows after the main form, in the order they are created.
    struct Forms {
        Forms(Pathwise& app);
        TFormAdvanced advanced;
        TFormWirelessSettingEdit wirelessSettingEdit;
        TFormWirelessSettingEditGuest wirelessSettingEditGuest;
        TFormNativeWiFi nativeWifi;
        TFormSiteSurvey siteSurvey;
        ui::TFormMesg mesg;
        ui::TFormMesg2 mesg2;
        TFormConnectKey connectKey;
        TFormApproveNotice approveNotice;
        TFormGuestApprovalEdit guestApprovalEdit;
        TFormHideSSID hideSsid;
        TFormWirelessProfileEdit wirelessProfileEdit;
        ui::TFormMesg3 mesg3;
        TFormConnecting connecting;
        TFormPPPoEAdvancedSettings pppoeAdvancedSettings;
        channel::TFormAdministration administration;
    };

    AppEnvironment& environment;
    std::unique_ptr<TFormMain> main;
    ChannelLink channelLink{*this};
    AdministrationLink administrationLink{*this};
    NoticeLink noticeLink{*this};
    HostCommandsLink hostCommandsLink{*this};
    HostNetLink hostNetLink{*this};
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<HostNetwork> hostNetwork;
    std::unique_ptr<Forms> forms;
    std::unique_ptr<HostWifi> hostWifi;

  private:
    MainFormSeams seams();
    // The fonts of the main windows follow the script of the language in use.
    void applyCharset(int charset);
};
