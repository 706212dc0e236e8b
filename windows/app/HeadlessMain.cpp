// pathwise-headless: the utility with fake system services and no windows, driven against a
// real router (or the simulator) over HTTP. It plays the user at the supervisor code dialog,
// stays up for a while, then presses Escape; every debug log line goes to standard output.
#include "app/Pathwise.h"
#include "app/SingleInstanceEntry.h"
#include "hostnet/AdapterTable.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/KeyCodes.h"
#include "kit/Timer.h"
#include "platform/fake/FakeServices.h"
#include "platform/hostnet/fake/FakeHostNetServices.h"
#include "platform/http/SystemHttp.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Writes each debug log line to standard output and flushes after every line, so lines appear at
// once even when the output is piped.
class StdoutLog : public platform::DebugOutput {
  public:
    void writeLine(const std::string& text) override {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }
};

// These defaults apply when a flag is absent. For example, with no --run-ms, Escape is pressed
// after 3000 ms.
struct Options {
    std::string router = "127.0.0.1:8080";
    std::string code = "12345678";
    std::string languageFile = "Linkdesk.txt";
    std::string language = "English";
    unsigned runMs = 3000;
};

// Prints the accepted flags to standard error and yields exit status 2.
int usage() {
    std::fprintf(stderr, "usage: pathwise-headless [--router HOST:PORT] [--code CODE] "
                         "[--language-file PATH] [--language NAME] [--run-ms MS]\n");
    return 2;
}

// The user at the dialogs: types the code once, then gives up (Cancel ends the utility);
// answers every notice with its first button.
void playTheUser(kit::Form& form, const std::string& code, int& attempts) {
    // Forms are told apart by class name, and any other modal form is left untouched.
    if (form.className() == "TFormAdministration") {
        auto& dialog = static_cast<ui::TFormAdministration&>(form);
        // attempts lives in main and counts every call for this dialog, so a later call skips
        // typing and goes straight to the Cancel check.
        if (attempts++ == 0) {
            std::printf("[user] types the supervisor code and presses OK\n");
            dialog.EdtSupervisorCode.setText(code);
            dialog.btnOK.click();
        }
        // If OK left the dialog modal with no result, the user gives up.
        if (dialog.modal() && dialog.modalResult() == kit::mrNone) {
            std::printf("[user] gives up and presses Cancel\n");
            dialog.btnCancel.click();
        }
    } else if (form.className() == "TFormMesg2") {
        auto& notice = static_cast<ui::TFormMesg2&>(form);
        std::printf("[notice] %s\n", notice.LabMsg1.caption().c_str());
        // The click is posted, so it runs from the event loop after this callback returns.
        kit::post([&notice] { notice.btnOKClick(); });
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Flags come in flag and value pairs. A flag with nothing after it, or an unknown flag, ends
    // the run with usage's status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (flag == "--router")
            options.router = value;
        else if (flag == "--code")
            options.code = value;
        else if (flag == "--language-file")
            options.languageFile = value;
        else if (flag == "--language")
            options.language = value;
        else if (flag == "--run-ms")
            options.runMs = static_cast<unsigned>(std::atoi(value.c_str()));
        else
            return usage();
    }

    platform::FakeServices fakes;
    StdoutLog log;
    platform::Services services{fakes.registry, log, fakes.systemInfo, fakes.singleInstance};
    // DebugLog output goes to the same stdout writer that services uses.
    setDebugLogOutput(&log);
    // What the installer would have written.
    fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath)
        ->writeString("RouterAddress", options.router);
    fakes.registry.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath)
        ->writeString("Language", options.language);
    // The router plugged in on USB: its network function, with the router as the gateway.
    platform::FakeHostNetServices hostNet;
    const std::string routerGuid = "{0000000A-0000-0000-0000-4E6574446576}";
    const std::string routerIp = options.router.substr(0, options.router.find(':'));
    hostNet.ipHelper.setAdapters({{routerGuid,
                                   {0x02, 0x3E, 0x71, 0x0A, 0x21, 0x01},
                                   platform::kIfTypeEthernet,
                                   true,
                                   {{"127.0.0.2", "255.0.0.0"}},
                                   {routerIp}}});
    auto classEntry = fakes.registry.createKey(platform::RegistryHive::LocalMachine,
                                               std::string(hostnet::kNetworkClassKey) + "\\0001");
    // NetCfgInstanceId matches the fake adapter's GUID, which ties this class registry entry to
    // that adapter.
    classEntry->writeString("NetCfgInstanceId", routerGuid);
    classEntry->writeString("ComponentId", "USB\\VID_3E71&PID_0A21");
    classEntry->writeString("DriverDesc", "QX-410ZKP USB network function");
    NoHelperWindows threadWindows;

    int attempts = 0;
    // The headless backend hands each modal form to playTheUser, which shares one attempts counter
    // across the run.
    kit::headless().onModal = [&](kit::Form& form) { playTheUser(form, options.code, attempts); };

    AppEnvironment environment{services,
                               hostNet.services(),
                               threadWindows,
                               platform::systemHttpClients(),
                               options.languageFile,
                               [&](kit::Form&, MessageHook hook) {
                                   // A second start's message arrives through the fake
                                   // single-instance receiver. It is posted to the event loop,
                                   // where the hook runs with zero parameters, and the hook's
                                   // result is dropped.
                                   fakes.singleInstance.setReceiver([hook](uint32_t message) {
                                       kit::post([hook, message] {
                                           intptr_t result = 0;
                                           hook(message, 0, 0, result);
                                       });
                                   });
                               },
                               [](const char* what) { std::fprintf(stderr, "error: %s\n", what); }};
    // After runMs milliseconds this timer presses Escape on the main form.
    kit::Timer leave(options.runMs);
    // main returns whatever RunAsSingleInstance returns, and environment.showException is handed
    // to it for error reporting.
    return RunAsSingleInstance(
        fakes.singleInstance,
        [&] {
            Pathwise app(environment);
            // The handler captures app by reference, so it is set only inside the body, once app
            // exists.
            leave.onTimer = [&] {
                std::printf("[user] presses Escape\n");
                app.main->keyDown(kit::kKeyEscape);
            };
            leave.setEnabled(true);
            return app.run();
        },
        environment.showException);
}
