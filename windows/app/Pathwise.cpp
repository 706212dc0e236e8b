#include "app/Pathwise.h"

#include "app/RouterAddress.h"
#include "kit/EventLoop.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "ui/FormTexts.h"

Pathwise::Forms::Forms(Pathwise& app)
    : mesg(app.main->catalogue, app.main->noticeFlags, app.main->pending, app.noticeLink),
      mesg2(app.main->catalogue, app.main->noticeFlags, app.main->pending, app.noticeLink, mesg,
            {app.environment.services.registry, kSettingsKeyPath}),
      mesg3(app.main->noticeFlags, app.main->pending, app.noticeLink),
      administration(*app.channel, app.administrationLink) {
    mesg.setConnectionTroubleNotice(mesg3);
}

Pathwise::Pathwise(AppEnvironment& environment) : environment(environment) {}

Pathwise::~Pathwise() { kit::setMainForm(nullptr); }

MainFormSeams Pathwise::seams() {
    MainFormSeams seams;
    seams.showAdministration = [this] { noticeLink.showSupervisorCodeDialog(); };
    seams.sendLogout = [this] { return channel->sendCommand_Logout(); };
    return seams;
}

int Pathwise::run() {
    main = std::make_unique<TFormMain>(
        environment.services, environment.threadWindows,
        MainFormSetup{environment.languageFilePath, environment.applyCharset}, seams());
    kit::setMainForm(main.get());
    if (!main->FormCreate()) return 1;

    channel::ChannelSetup channelSetup;
    channelSetup.routerHost = routerAddress(environment.services.registry);
    channelSetup.httpClients = environment.httpClients;
    channelSetup.log = DebugLog;
    channel = std::make_unique<channel::Channel>(channelLink, std::move(channelSetup));
    forms = std::make_unique<Forms>(*this);
    for (kit::Form* form : kit::forms()) ui::bindFormTexts(main->controlTexts, *form);

    environment.installMessageHook(*main, [this](uint32_t message, uintptr_t wParam,
                                                 intptr_t lParam, intptr_t& result) {
        return main->WndProc(message, wParam, lParam, result);
    });
    main->show();
    main->hide();
    return kit::run();
}
