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

    int start(AppEnvironment& env) {
        return RunAsSingleInstance(
            fakes.singleInstance, [&] { return Pathwise(env).run(); }, [](const char*) {});
    }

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
    std::string languageFile = "/nonexistent/Linkdesk.txt";
};

TEST_F(PathwiseTest, CreatesTheWindowsInOrderAndEndsOnCancel) {
    std::vector<std::string> classes;
    bool trayIconShown = false;
    kit::headless().onModal = [&](kit::Form& form) {
        ASSERT_EQ(form.className(), "TFormAdministration");
        for (kit::Form* created : kit::forms())
            classes.push_back(created->className());
        trayIconShown = kit::findForm("TFormMain")->find<kit::TrayIcon>("spTrayIcon1")->visible();
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_EQ(
        (std::vector<std::string>{"TFormMain", "TFormAdvanced", "TFormWirelessSettingEdit",
                                  "TFormWirelessSettingEditGuest", "TFormNativeWiFi",
                                  "TFormSiteSurvey", "TFormMesg", "TFormMesg2", "TFormConnectKey",
                                  "TFormApproveNotice", "TFormGuestApprovalEdit", "TFormHideSSID",
                                  "TFormWirelessProfileEdit", "TFormMesg3", "TFormConnecting",
                                  "TFormPPPoEAdvancedSettings", "TFormAdministration"}),
        classes);
    EXPECT_TRUE(trayIconShown); // from the start, before the login
    EXPECT_EQ(logCount("(FormClose)Leaving..."), 1u);
    EXPECT_FALSE(fakes.session.mutexExists("Linkdesk"));
}

TEST_F(PathwiseTest, TheCodeDialogClosesAnOpenSiteSurveyWindowAndSaysSo) {
    bool surveyShownAfter = true;
    kit::headless().onModal = [&](kit::Form& form) {
        kit::Form* survey = kit::findForm("TFormSiteSurvey");
        survey->show();
        auto& dialog = static_cast<ui::TFormAdministration&>(form);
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
    fakes.systemInfo.version.majorVersion = 5;
    fakes.systemInfo.version.minorVersion = 0;
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 1);
    ASSERT_EQ(kit::headless().messageBoxes().size(), 1u);
    EXPECT_FALSE(fakes.session.mutexExists("Linkdesk"));
}

TEST_F(PathwiseTest, SecondStartAsksTheFirstToOpenTheSiteSurvey) {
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
        EXPECT_FALSE(reacted());
        kit::pumpWait(50, true); // the first instance handles the broadcast
        EXPECT_TRUE(reacted());
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_EQ(secondExit, 0);
}

TEST_F(PathwiseTest, JapaneseSwitchesTheMainWindowsFontsToItsCharacterSet) {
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
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"TFormMain", 128},
                                                        {"TFormSiteSurvey", 128},
                                                        {"TFormAdvanced", 128},
                                                        {"TFormMesg", 0}}),
              charsets);
}

// A Windows 7 computer whose own Wi-Fi reaches the router, which answers every command after a
// slow 2.9 s and makes this computer its host.
class SlowRouterOverWifiTest : public PathwiseTest {
  protected:
    SlowRouterOverWifiTest() {
        fakes.systemInfo.version.majorVersion = 6;
        fakes.systemInfo.version.minorVersion = 1;
        const std::string classKey = "System\\CurrentControlSet\\Control\\Class\\"
                                     "{4D36E972-E325-11CE-BFC1-08002BE10318}\\0007";
        auto entry = fakes.registry.createKey(platform::RegistryHive::LocalMachine, classKey);
        entry->writeString("NetCfgInstanceId", kWifi);
        entry->writeString("ComponentId", "PCI\\VEN_168C&DEV_002B");
        entry->writeString("DriverDesc", "Atheros Wireless");
        entry->writeString("DriverVersion", "1.0.0.0");
        platform::IpAdapterRecord wifi;
        wifi.name = kWifi;
        wifi.mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
        wifi.type = 71; // IEEE 802.11
        wifi.dhcpEnabled = true;
        wifi.addresses.push_back({"192.168.8.20", "255.255.255.0"});
        wifi.gateways.push_back("192.168.8.1");
        hostNet.ipHelper.setAdapters({wifi});

        http.setLatency(2900, kit::sleepMs);
        http.setHandler([this](const platform::HttpRequest& request) {
            const std::string action = actionOf(request);
            {
                platform::ScopedLock hold(actionsLock);
                actions.push_back(action);
            }
            if (action == "login")
                return platform::ScriptedHttp::ok("", "Set-Cookie: norvane_token=T0K3N\r\n");
            if (action == "get_host") return platform::ScriptedHttp::ok("host_number=0");
            if (action == "set_host" && onSetHost) onSetHost();
            return platform::ScriptedHttp::ok("");
        });
    }

    static std::string actionOf(const platform::HttpRequest& request) {
        if (request.url.find("utilitylogin.cgi") != std::string::npos) return "login";
        const std::string marker = "action_mode=";
        const auto at = request.url.find(marker);
        if (at == std::string::npos) return request.url;
        const auto start = at + marker.size();
        return request.url.substr(start, request.url.find('&', start) - start);
    }

    std::vector<std::string> sent() {
        platform::ScopedLock hold(actionsLock);
        return actions;
    }

    static constexpr const char* kWifi = "{22222222-0000-0000-0000-000000000002}";
    platform::Lock actionsLock;
    std::vector<std::string> actions;
    std::function<void()> onSetHost; // on the sending thread
};

TEST_F(SlowRouterOverWifiTest, EnterTwiceLogsInOnceAndEscapeDuringTheStartLogsOutAndStopsIt) {
    TFormMain* main = nullptr;
    onSetHost = [&] {
        // The user presses Escape on the main form while the router takes its time.
        kit::headless().send([&] { kit::testing::pressKey(*main, kit::kKeyEscape); });
    };
    kit::headless().onModal = [&](kit::Form& form) {
        ASSERT_EQ(form.className(), "TFormAdministration");
        main = static_cast<TFormMain*>(kit::mainForm());
        auto& dialog = static_cast<ui::TFormAdministration&>(form);
        dialog.EdtSupervisorCode.setText("12345678");
        kit::testing::pressKey(dialog, kit::kKeyReturn);
        kit::testing::pressKey(dialog, kit::kKeyReturn);
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);

    // On Windows 7 the Wi-Fi adapter is the one that reaches the router.
    EXPECT_GE(logCount("GetAdaptersInformation(bool bOSNT6 = true)"), 1u);
    EXPECT_EQ(logCount("GetAdaptersInformation(bool bOSNT6 = false)"), 0u);
    EXPECT_EQ(sent(), (std::vector<std::string>{"login", "get_host", "set_host"}));
    // The logout goes out, but leaving does not wait 2.9 s for its answer.
    const auto requests = http.requests();
    ASSERT_FALSE(requests.empty());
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
        const uint32_t before = kit::tickCount();
        prompt.ask({"Office", 1, 3, "", 0});
        prompt.btnConnectKeyCancel.click();
        notice.showFor("Office");
        notice.btnCancel.click();
        uiWaited = kit::tickCount() - before;
        EXPECT_FALSE(prompt.visible());
        EXPECT_FALSE(notice.visible());
        EXPECT_TRUE(kit::waitForWorkers());
        sentAfterWorkers = sent();
        static_cast<ui::TFormAdministration&>(form).btnCancel.click();
    };
    AppEnvironment env = environment();
    EXPECT_EQ(start(env), 0);
    EXPECT_LT(uiWaited, 2900u); // the router's slow reply is not awaited
    EXPECT_EQ(std::count(sentAfterWorkers.begin(), sentAfterWorkers.end(), "retry_wlprofile"), 2);
}

} // namespace
