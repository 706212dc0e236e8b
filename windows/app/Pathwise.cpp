#include "app/Pathwise.h"

#include "app/RouterAddress.h"
#include "channel/SocketLayer.h"
#include "kit/EventLoop.h"
#include "kit/Guard.h"
#include "platform/SocketLayer.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "ui/texts/FormTexts.h"

Pathwise::Forms::Forms(Pathwise& app)
    : advanced(*app.channel, app.main->catalogue,
               {app.advancedLink, app.guestAccessPageLink, app.guestManagementPageLink,
                app.wirelessProfilePageLink, app.wanPageLink, app.administrationPageLink,
                pppoeAdvancedSettings}),
      wirelessSettingEdit(*app.channel, app.wirelessSettingEditLink),
      wirelessSettingEditGuest(*app.channel, app.wirelessSettingEditGuestLink),
      siteSurvey(*app.channel, app.main->catalogue, app.siteSurveyLink),
      mesg(app.main->catalogue, app.main->hostState, app.main->pending, app.noticeLink),
      mesg2(app.main->catalogue, app.main->hostState, app.main->pending, app.noticeLink, mesg,
            {app.environment.services.registry, kSettingsKeyPath}),
      connectKey(app.connectKeyLink, app.main->catalogue),
      guestApprovalEdit(*app.channel, app.guestApprovalEditLink),
      wirelessProfileEdit(*app.channel, app.wirelessProfileEditLink),
      mesg3(app.main->hostState, app.main->pending, app.noticeLink), connecting(app.connectKeyLink),
      pppoeAdvancedSettings(*app.channel, app.main->catalogue, app.pppoeAdvancedSettingsLink),
      administration(*app.channel, app.administrationLink) {
    mesg.setConnectionTroubleNotice(mesg3);
}

Pathwise::Pathwise(AppEnvironment& environment) : environment(environment) {}

namespace {
constexpr uint32_t kWorkersLeaveMs = 500;
} // namespace

Pathwise::~Pathwise() {
    kit::setMainForm(nullptr);
}

MainFormSeams Pathwise::seams() {
    MainFormSeams seams;
    seams.setDeviceEnabled = [this](const std::string& service, bool enable) {
        return hostNetwork->repairs.setDeviceEnabled(service, enable);
    };
    seams.refreshAdapters = [this] { hostNetwork->presence.RefreshAdapters(); };
    seams.showAdministration = [this] { noticeLink.showSupervisorCodeDialog(); };
    seams.decideHostRole = [this] { hostNetwork->hostRole.decide(); };
    seams.startHostSession = [this] { hostNetwork->hostSession.start(); };
    seams.checkUtilityVersion = [this] { versionCheck->CheckVersion(); };
    seams.sendLogout = [this] { return channel->sendCommand_Logout(); };
    seams.trayIconClick = [this] { siteSurveyLink.open(); };
    seams.stopSiteSurveyTimer = [this] { siteSurveyLink.stopLinkTimer(); };
    seams.initializeWinsock = [] {
        return channel::initializeWinsock(platform::startSocketLayer, DebugLog);
    };
    seams.cleanSocket = [] { channel::myCleanSocket(DebugLog); };
    seams.deviceChange = [this](uintptr_t event, intptr_t data) {
        hostNetwork->presence.OnDeviceChange(
            static_cast<uint32_t>(event),
            hostnet::readDeviceBroadcast(reinterpret_cast<const void*>(data)));
    };
    if (environment.wifi) addHostWifiSeams(*this, seams);
    return seams;
}

void Pathwise::applyCharset(int charset) {
    main->setFontCharset(charset);
    forms->siteSurvey.setFontCharset(charset);
    forms->advanced.setFontCharset(charset);
}

void Pathwise::registerPendingActions() {
    ui::PendingActions& pending = main->pending;
    pending.setHandler(ui::PendingAction::SiteSurvey, [this] { siteSurveyLink.open(); });
    pending.setHandler(ui::PendingAction::UpgradeUtility,
                       [this] { versionCheckLink.askToUpgrade(ui::Msg::Mesg2_Error14, ""); });
    for (ui::PendingAction action :
         {ui::PendingAction::AdvancedSettings, ui::PendingAction::WirelessSetting,
          ui::PendingAction::GuestManagement, ui::PendingAction::GuestAccessSetting,
          ui::PendingAction::HideSsid, ui::PendingAction::MacClone,
          ui::PendingAction::ResetToDefault, ui::PendingAction::UpgradeFirmware,
          ui::PendingAction::GuestNetworkSharing, ui::PendingAction::Wireless})
        pending.setHandler(action, [this, action] { trayMenu->carryOut(action); });
}

int Pathwise::run() {
    kit::setUnhandledExceptionReporter([](const std::string& line) { DebugLog(line); });
    main = std::make_unique<TFormMain>(
        environment.services, environment.threadWindows,
        MainFormSetup{environment.languageFilePath, [this](int charset) { applyCharset(charset); }},
        seams());
    kit::setMainForm(main.get());
    channel::ChannelSetup channelSetup;
    channelSetup.routerHost = routerAddress(environment.services.registry);
    channelSetup.httpClients = environment.httpClients;
    channelSetup.log = DebugLog;
    channel = std::make_unique<channel::Channel>(channelLink, std::move(channelSetup));
    hostNetwork = std::make_unique<HostNetwork>(*this, environment.hostNet);
    if (!main->FormCreate()) return 1;

    forms = std::make_unique<Forms>(*this);
    trayMenu = std::make_unique<TrayMenu>(main->spSkinPopupMenu1, trayMenuLink);
    versionCheck = std::make_unique<UtilityVersionCheck>(
        VersionCheckParts{environment.services.registry, main->catalogue, main->controlTexts,
                          main->spSkinPopupMenu1, versionCheckLink});
    guestNotifications = std::make_unique<ui::GuestNotifications>(ui::GuestNotificationParts{
        *channel, main->catalogue, main->controlTexts, main->NotificationListView,
        main->ShowNotificationListView, main->guestPollTimer, main->approvalPopupOpenTimer,
        main->approvalPopupRestackTimer, approveNoticeLink});
    if (environment.wifi) hostWifi = std::make_unique<HostWifi>(*this, *environment.wifi);
    for (kit::Form* form : kit::forms())
        for (const ui::TextTarget& target : ui::bindFormTexts(main->controlTexts, *form))
            DebugLog("(bindFormTexts)" + std::string(target.form) + " " +
                     std::string(target.control) +
                     ": no control for its text, or a text of its own");
    registerPendingActions();
    siteSurveyLink.wireTrayIcon();

    environment.installMessageHook(
        *main, [this](uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
            return main->WndProc(message, wParam, lParam, result);
        });
    main->show();
    main->hide();
    const int code = kit::run();
    // Closing cancels the workers' exchanges: they end at once, before what they use goes.
    kit::waitForWorkers(kWorkersLeaveMs);
    return code;
}
