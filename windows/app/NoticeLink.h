#pragma once
#include "ui/notices/Mesg.h"
#include "ui/notices/Mesg2.h"
#include "ui/notices/Mesg3.h"

class Pathwise;

// What the notice dialogs ask of the rest of the utility.
class NoticeLink : public ui::MesgHost, public ui::Mesg2Host, public ui::Mesg3Host {
  public:
    explicit NoticeLink(Pathwise& app) : app_(app) {}
    void log(const std::string& text) override;
    bool linkIsUp() override;
    bool routerAdapterFound() override;
    void stopConnectPathwiseTimer() override;
    void setGuestNotificationTimer(bool running) override;
    bool guestPromptOn() override;
    void setSettingsWindowsEnabled(bool enabled) override;
    void showUploadedFirmwareVersion() override;
    void closeAdvancedWindow() override;
    void closeSiteSurvey() override;
    void openSiteSurvey() override;
    void startReinstall() override;
    void switchAdapterToDhcp() override;
    void deleteSelectedProfile() override;
    void editProfileKeepingSsid() override;
    void sendResetDefault() override;
    void importProfiles() override;
    void refreshProfilePage() override;
    void sendPrivateNetworkChange() override;
    bool privateSsidEditOpen() override;
    void restoreHideSsidChoice() override;
    void closeSupervisorCodeDialog() override;
    void showSupervisorCodeDialog() override;

  private:
    Pathwise& app_;
};
