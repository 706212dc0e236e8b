/*
 * Drives the whole utility headlessly: each test starts Pathwise under the single-instance guard
 * with faked system, host network and HTTP services, then steers it from the headless backend's
 * onModal hook, which fires while the administration (code) dialog is modal; clicking its Cancel
 * ends the run. The first tests check window creation order, text binding, the code dialog closing
 * the survey, the exit code on an old Windows version, the second-instance broadcast and Japanese
 * fonts. RecordingRouterTest and its subclasses add a router whose every command is captured under
 * a lock, because requests also come from worker threads, and check which commands go out, in what
 * order and without waiting.
 */
#include "app/Pathwise.h"
#include "app/SingleInstanceEntry.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeServices.h"
#include "platform/hostnet/fake/FakeHostNetServices.h"
#include "platform/http/ScriptedHttp.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>

namespace {

class PathwiseTest : public ::testing::Test {
  protected:
    PathwiseTest() {
        setDebugLogOutput(&fakes.debugOutput);
        kit::headless().reset();
    }
    ~PathwiseTest() override {
        kit::headless().reset();
        setDebugLogOutput(nullptr);
    }

    // The message-hook callback registers a receiver on the fake single instance. Each message it
    // gets is posted to the event loop and passed to the hook with zeros for the other two
    // arguments. This is how a second start's broadcast reaches the first instance, and why
    // nothing reacts until the loop is pumped.
    AppEnvironment environment() {
        return AppEnvironment{fakes.services(),
                              hostNet.services(),
                              threadWindows,
                              http.factory(),
                              languageFile,
                              [this](kit::Form&, MessageHook hook) {
                                  fakes.singleInstance.setReceiver([hook](uint32_t message) {
                                      kit::post([hook, message] {
                                          intptr_t result = 0;
                                          hook(message, 0, 0, result);
                                      });
                                  });
                              },
                              [](const char*) {}};
    }

    // Pathwise is built inside the single-instance body, so it exists only while the guard is held
    // and is gone before the mutex check.
    int start(AppEnvironment& env) {
        return RunAsSingleInstance(
            fakes.singleInstance, [&] { return Pathwise(env).run(); }, [](const char*) {});
    }

    // Counts whole-line matches of the debug prefix plus text, so a line that only contains the
    // text does not count.
    size_t logCount(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : fakes.debugOutput.lines())
            count += line == kDebugLogPrefix + text;
        return count;
    }

    kit::testing::VirtualTime time;
    platform::FakeServices fakes;
    platform::FakeHostNetServices hostNet;
    platform::ScriptedHttp http;
    NoHelperWindows threadWindows;
    // A path that does not exist by default. The Japanese test replaces it before environment()
    // builds the environment.
    std::string languageFile = "/nonexistent/Linkdesk.txt";
};

TEST_F(PathwiseTest, CreatesTheWindowsInOrderAndEndsOnCancel) {
    std::vector<std::string> classes;
    bool trayIconShown = false;
    // The hook runs while the administration dialog is modal, so the forms listed then are
    // everything created before the login. The dialog is expected last.
    kit::headless().onModal = [&](kit::Form& form) {
        ASSERT_EQ(form.className(), "TFormAdministration");
        for (kit::Form* created : kit::forms())
            classes.push_back(created->className());
        trayIconShown = kit::findForm("TFormMain")->find<kit::TrayIcon>("spTrayIcon1")->visible();
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_EQ((std::vector<std::string>{"TFormMain", "TFormAdvanced", "TFormWirelessSettingEdit",
                                        "TFormWirelessSettingEditGuest", "TFormNativeWiFi",
                                        "TFormSiteSurvey", "TFormMesg", "TFormMesg2",
                                        "TFormConnectKey", "TFormGuestApprovalEdit",
                                        "TFormWirelessProfileEdit", "TFormMesg3", "TFormConnecting",
                                        "TFormPPPoEAdvancedSettings", "TFormAdministration"}),
              classes);
    EXPECT_TRUE(trayIconShown); // from the start, before the login
    // Leaving is logged exactly once, and the "Linkdesk" mutex is released once the run ends.
    EXPECT_EQ(logCount("(FormClose)Leaving..."), 1u);
    EXPECT_FALSE(fakes.session.mutexExists("Linkdesk"));
}

// Every window takes each text from the key table alone: none names a control the window
// lacks, and no window was built holding an English text of its own where a key puts one.
TEST_F(PathwiseTest, EveryWindowTakesItsTextsFromTheKeyTableAlone) {
    kit::headless().onModal = [](kit::Form& form) {
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    ASSERT_EQ(start(env), 0);
    std::vector<std::string> problems;
    // Text binding logs a line tagged (bindFormTexts) for each mismatch. The test expects none, so
    // the list of offending lines shows up in the failure message.
    for (const auto& line : fakes.debugOutput.lines())
        if (line.find("(bindFormTexts)") != std::string::npos) problems.push_back(line);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(PathwiseTest, TheCodeDialogClosesAnOpenSiteSurveyWindowAndSaysSo) {
    // Starts true, so the test also fails if the hook never runs.
    bool surveyShownAfter = true;
    kit::headless().onModal = [&](kit::Form& form) {
        kit::Form* survey = kit::findForm("TFormSiteSurvey");
        survey->show();
        auto& dialog = static_cast<ui::TFormAdministration&>(form);
        // Showing the dialog again while the survey is open must hide the survey and log its
        // closing exactly once.
        dialog.FormShow(); // as when the link check asks for the code again
        surveyShownAfter = survey->visible();
        dialog.btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_FALSE(surveyShownAfter);
    EXPECT_EQ(logCount("FormSiteSurvey->Close1"), 1u);
}

TEST_F(PathwiseTest, UnsupportedWindowsEndsWithExitCodeOne) {
    // Windows 5.0 is refused before any window: the exit code is 1, there is one message box, and
    // no mutex is left behind.
    fakes.systemInfo.version.majorVersion = 5;
    fakes.systemInfo.version.minorVersion = 0;
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 1);
    ASSERT_EQ(kit::headless().messageBoxes().size(), 1u);
    EXPECT_FALSE(fakes.session.mutexExists("Linkdesk"));
}

TEST_F(PathwiseTest, SecondStartAsksTheFirstToOpenTheSiteSurvey) {
    // A second process on the same fake session. Its body returns 42, so an exit of 0 shows the
    // body never ran while the first instance held the guard.
    platform::FakeSingleInstance secondProcess(fakes.session);
    int secondExit = -1;
    kit::headless().onModal = [&](kit::Form& form) {
        // As a tray click: the link check first, whose connect wait takes over here, where no
        // router can be reached.
        auto reacted = [] {
            return kit::findForm("TFormSiteSurvey")->visible() ||
                   kit::findForm("TFormMesg")->visible();
        };
        secondExit = RunAsSingleInstance(
            secondProcess, [] { return 42; }, [](const char*) {});
        // The broadcast is only posted, so nothing reacts until the loop runs.
        EXPECT_FALSE(reacted());
        // Pumping for 50 ms lets the posted broadcast run in the first instance. Either the survey
        // or, with no router reachable, the message window then shows.
        kit::pumpWait(50, true); // the first instance handles the broadcast
        EXPECT_TRUE(reacted());
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_EQ(secondExit, 0);
}

TEST_F(PathwiseTest, JapaneseSwitchesTheMainWindowsFontsToItsCharacterSet) {
    // The language choice is read from LocalMachine, and the real language file is needed for its
    // Japanese texts.
    fakes.registry.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath)
        ->writeString("Language", "Japanese");
    languageFile = PATHWISE_LANGUAGE_FILE;
    std::vector<std::pair<std::string, int>> charsets;
    kit::headless().onModal = [&](kit::Form& form) {
        for (const char* name : {"TFormMain", "TFormSiteSurvey", "TFormAdvanced", "TFormMesg"})
            charsets.emplace_back(name, kit::findForm(name)->fontCharset());
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    // The three translated forms switch to charset 128, while TFormMesg stays at 0.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"TFormMain", 128},
                                                        {"TFormSiteSurvey", 128},
                                                        {"TFormAdvanced", 128},
                                                        {"TFormMesg", 0}}),
              charsets);
}

// A router whose commands the test records; each fixture adds how it answers.
class RecordingRouterTest : public PathwiseTest {
  protected:
    // The adapter that reaches the router, with its network class entry.
    void attachAdapter(const std::string& name, const std::string& componentId, uint32_t type) {
        // A network class entry whose NetCfgInstanceId matches the IP helper adapter's name, so
        // the adapter can be tied to its driver entry and component ID.
        const std::string classKey = "System\\CurrentControlSet\\Control\\Class\\"
                                     "{4D36E972-E325-11CE-BFC1-08002BE10318}\\0007";
        auto entry = fakes.registry.createKey(platform::RegistryHive::LocalMachine, classKey);
        entry->writeString("NetCfgInstanceId", name);
        entry->writeString("ComponentId", componentId);
        entry->writeString("DriverDesc", "Router adapter");
        entry->writeString("DriverVersion", "1.0.0.0");
        platform::IpAdapterRecord adapter;
        adapter.name = name;
        adapter.mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
        adapter.type = type;
        adapter.dhcpEnabled = true;
        adapter.addresses.push_back({"192.168.8.20", "255.255.255.0"});
        adapter.gateways.push_back("192.168.8.1");
        // Replaces the whole adapter list, so this adapter on the 192.168.8.x network is the only
        // one the utility sees.
        hostNet.ipHelper.setAdapters({adapter});
    }

    // Records every command, then answers with `answer` (an empty reply when it gives none).
    void
    answerWith(std::function<std::optional<platform::HttpResponse>(const std::string&)> answer) {
        // Runs on whatever thread sends the request. The action is appended under actionsLock
        // because sent() reads the list from the test thread.
        http.setHandler([this, answer](const platform::HttpRequest& request) {
            const std::string action = actionOf(request);
            {
                platform::ScopedLock hold(actionsLock);
                actions.push_back(action);
            }
            if (auto reply = answer(action)) return *reply;
            return platform::ScriptedHttp::ok("");
        });
    }

    // Login is recognised by its endpoint. Otherwise the text between action_mode= and the next
    // '&' is taken. For "...?action_mode=get_host" there is no later '&', so find returns npos,
    // npos - start exceeds the length, and substr runs to the end, giving "get_host". A request
    // with no action_mode in its URL, such as a posted settings body, yields its whole URL.
    static std::string actionOf(const platform::HttpRequest& request) {
        if (request.url.find("utilitylogin.cgi") != std::string::npos) return "login";
        const std::string marker = "action_mode=";
        const auto at = request.url.find(marker);
        if (at == std::string::npos) return request.url;
        const auto start = at + marker.size();
        return request.url.substr(start, request.url.find('&', start) - start);
    }

    // Returns a copy taken under the lock, so callers never see the list while a worker is
    // appending to it.
    std::vector<std::string> sent() {
        platform::ScopedLock hold(actionsLock);
        return actions;
    }

    platform::Lock actionsLock;
    std::vector<std::string> actions;
};

// A Windows 7 computer whose own Wi-Fi reaches the router, which answers every command after a
// slow 2.9 s and makes this computer its host.
class SlowRouterOverWifiTest : public RecordingRouterTest {
  protected:
    SlowRouterOverWifiTest() {
        // Windows 6.1. The only adapter is a Wi-Fi one, and every reply is delayed 2900 ms through
        // kit::sleepMs.
        fakes.systemInfo.version.majorVersion = 6;
        fakes.systemInfo.version.minorVersion = 1;
        attachAdapter(kWifi, "PCI\\VEN_168C&DEV_002B", 71); // IEEE 802.11
        http.setLatency(2900, kit::sleepMs);
        answerWith([this](const std::string& action) -> std::optional<platform::HttpResponse> {
            // The login answers with a session cookie. get_host reports host number 0, so the
            // utility goes on to send set_host, which is where onSetHost fires.
            if (action == "login")
                return platform::ScriptedHttp::ok("", "Set-Cookie: norvane_token=T0K3N\r\n");
            if (action == "get_host") return platform::ScriptedHttp::ok("host_number=0");
            if (action == "set_host" && onSetHost) onSetHost();
            return std::nullopt;
        });
    }

    static constexpr const char* kWifi = "{22222222-0000-0000-0000-000000000002}";
    // Empty unless a test sets it. It is called from the handler, so a test that touches the UI
    // from it must hand the work to the headless backend.
    std::function<void()> onSetHost; // on the sending thread
};

TEST_F(SlowRouterOverWifiTest, EnterTwiceLogsInOnceAndEscapeDuringTheStartLogsOutAndStopsIt) {
    TFormMain* main = nullptr;
    // Escape is handed to the headless backend while set_host is still in flight, so it lands
    // during the slow start.
    onSetHost = [&] {
        // The user presses Escape on the main form while the router takes its time.
        kit::headless().send([&] { kit::testing::pressKey(*main, kit::kKeyEscape); });
    };
    kit::headless().onModal = [&](kit::Form& form) {
        ASSERT_EQ(form.className(), "TFormAdministration");
        main = static_cast<TFormMain*>(kit::mainForm());
        auto& dialog = static_cast<ui::TFormAdministration&>(form);
        dialog.EdtSupervisorCode.setText("12345678");
        // Return is pressed twice while the first login is still answering, and only one login may
        // go out.
        kit::testing::pressKey(dialog, kit::kKeyReturn);
        kit::testing::pressKey(dialog, kit::kKeyReturn);
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);

    // On Windows 7 the Wi-Fi adapter is the one that reaches the router.
    EXPECT_GE(logCount("GetAdaptersInformation(bool bOSNT6 = true)"), 1u);
    EXPECT_EQ(logCount("GetAdaptersInformation(bool bOSNT6 = false)"), 0u);
    // Escape stops the start after set_host, so no later command is recorded.
    EXPECT_EQ(sent(), (std::vector<std::string>{"login", "get_host", "set_host"}));
    // The logout goes out, but leaving does not wait 2.9 s for its answer.
    const auto requests = http.requests();
    ASSERT_FALSE(requests.empty());
    // The logout is the last request sent, but the run still ends without waiting for its slow
    // reply, and FormClose runs once.
    EXPECT_EQ(actionOf(requests.back()), "logout");
    EXPECT_EQ(logCount("(FormClose)Entering..."), 1u);
}

} // namespace

namespace {

TEST_F(SlowRouterOverWifiTest, KeyPromptAndNoticeCancelAskForTheStoredProfilesWithoutWaiting) {
    uint32_t uiWaited = 0;
    std::vector<std::string> sentAfterWorkers;
    kit::headless().onModal = [&](kit::Form& form) {
        auto& prompt = static_cast<ui::TFormConnectKey&>(*kit::findForm("TFormConnectKey"));
        auto& notice = static_cast<ui::TFormConnecting&>(*kit::findForm("TFormConnecting"));
        // Everything from here to uiWaited happens on the UI thread. If either cancel waited for
        // the router, this span would reach the 2900 ms latency.
        const uint32_t before = kit::tickCount();
        prompt.ask({"Office", 1, 3, "", 0});
        prompt.btnConnectKeyCancel.click();
        notice.showFor("Office");
        notice.btnCancel.click();
        uiWaited = kit::tickCount() - before;
        EXPECT_FALSE(prompt.visible());
        EXPECT_FALSE(notice.visible());
        // The router commands go out on workers. Waiting for them here makes the recorded list
        // complete before it is copied.
        EXPECT_TRUE(kit::waitForWorkers());
        sentAfterWorkers = sent();
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_LT(uiWaited, 2900u); // the router's slow reply is not awaited
    // Cancelling the key prompt and cancelling the connecting notice each send one
    // retry_wlprofile.
    EXPECT_EQ(std::count(sentAfterWorkers.begin(), sentAfterWorkers.end(), "retry_wlprofile"), 2);
}

} // namespace

namespace {

// The router on this computer's USB port; it answers every command with an empty reply.
class RouterOnUsbTest : public RecordingRouterTest {
  protected:
    RouterOnUsbTest() {
        // A USB adapter of type 6 on the same network. Every command gets an empty reply, so all
        // reads and writes succeed with nothing to parse.
        attachAdapter("{33333333-0000-0000-0000-000000000003}", "USB\\VID_3E71&PID_0A21", 6);
        answerWith([](const std::string&) { return std::nullopt; });
    }
};

// What the tray menu's submenus and the upgrade entry leave as the pending action is carried
// out again by the message dialog's Retry, through the handlers the utility registers.
TEST_F(RouterOnUsbTest, RetryCarriesOutEveryPendingActionTheMenusSet) {
    std::map<std::string, std::vector<std::string>> sentOnRetry;
    bool sharingChecked = false;
    bool upgradeAsked = false;
    kit::headless().onModal = [&](kit::Form& form) {
        // Retrying the upgrade opens a TFormMesg2 question modally, and it arrives here. Whether
        // Yes is shown is recorded and the question is answered No, so the retry returns.
        if (form.className() == "TFormMesg2") {
            auto& mesg2 = static_cast<ui::TFormMesg2&>(form);
            upgradeAsked = mesg2.btnYes.visible();
            mesg2.btnNo.click();
            return;
        }
        auto& main = static_cast<TFormMain&>(*kit::mainForm());
        auto& mesg2 = static_cast<ui::TFormMesg2&>(*kit::findForm("TFormMesg2"));
        // Sets the pending action, shows the connection failure with Retry, clicks Retry and waits
        // for the workers. It returns only the commands sent after the click.
        const auto retry = [&](ui::PendingAction action) {
            main.pending.set(action);
            mesg2.showConnectionFailure(ui::Msg::Mesg2_Error9, ui::kMessageError, false);
            const size_t before = sent().size();
            mesg2.btnRetry.click();
            kit::waitForWorkers();
            const std::vector<std::string> all = sent();
            return std::vector<std::string>(all.begin() + before, all.end());
        };
        sentOnRetry["hide SSID"] = retry(ui::PendingAction::HideSsid);
        sentOnRetry["wireless"] = retry(ui::PendingAction::Wireless);
        // With the guest SSID radio checked, retrying guest sharing must leave the tray menu's
        // sharing item checked.
        static_cast<ui::TFormSiteSurvey&>(*kit::findForm("TFormSiteSurvey"))
            .RBGuestSSIDEnable.setChecked(true);
        retry(ui::PendingAction::GuestNetworkSharing);
        sharingChecked =
            main.spSkinPopupMenu1.items().findByName("MenuGuestNetworksharingEnabled")->checked();
        retry(ui::PendingAction::UpgradeUtility);
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_EQ(sentOnRetry["hide SSID"], std::vector<std::string>{"get_guest"});
    EXPECT_EQ(sentOnRetry["wireless"], std::vector<std::string>{"get_wlc_enabled"});
    EXPECT_TRUE(sharingChecked);
    EXPECT_TRUE(upgradeAsked);
}

} // namespace
