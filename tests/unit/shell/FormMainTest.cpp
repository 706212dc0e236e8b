/*
 * Tests the main form's start, show, deferred start, close and window messages against fake
 * platform services and a headless UI under virtual time. Every outside effect is a seam that
 * records its name in `calls`, and some seams return results a test can switch. The tests
 * therefore check both which steps ran and their order. `create` builds the form, `FormCreate`
 * runs its checks, and `show` starts the timer behind the deferred start. The fixture redirects
 * the debug log into the fakes so tests can match logged lines.
 */
#include "shell/FormMain.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeServices.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

namespace {

class FormMainTest : public ::testing::Test {
  protected:
    // The system version set here makes `FormCreate` treat the host as OS_WIN7. The C: volume
    // serial is later read as the host identity. The settings key exists so tests can write values
    // into it before `create`.
    FormMainTest() {
        setDebugLogOutput(&fakes.debugOutput);
        kit::headless().reset();
        fakes.systemInfo.version = {true, 2, 6, 1, 7601, "Service Pack 1", 1, 0, 0, 1};
        fakes.systemInfo.volumeSerials["C:\\"] = 0x1234ABCD;
        fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    }
    // The log output is set back to null so that no later test writes into this fixture's fakes
    // after they are destroyed.
    ~FormMainTest() override { setDebugLogOutput(nullptr); }

    // Every seam records its name, so tests see what ran and in which order.
    MainFormSeams recordingSeams() {
        MainFormSeams seams;
        seams.setDeviceEnabled = [this](const std::string& service, bool enable) {
            calls.push_back("enable " + service + (enable ? " on" : " off"));
            return deviceEnableWorks;
        };
        seams.initializeWinsock = [this] {
            calls.push_back("winsock");
            return winsockWorks;
        };
        seams.refreshAdapters = [this] { calls.push_back("refresh"); };
        seams.startNativeWifi = [this] { calls.push_back("wifi start"); };
        seams.closeNativeWifi = [this] { calls.push_back("wifi close"); };
        seams.showAdministration = [this] { calls.push_back("administration"); };
        // The role is set only when this seam runs. A test can therefore choose, through
        // `roleAfterCheck`, the role that the steps after the host check see.
        seams.decideHostRole = [this] {
            calls.push_back("host role");
            main->hostState.hostRole = roleAfterCheck;
        };
        seams.checkUtilityVersion = [this] { calls.push_back("version"); };
        seams.offerProfileImport = [this] { calls.push_back("import"); };
        seams.startHostSession = [this] { calls.push_back("host session"); };
        seams.trayIconClick = [this] { calls.push_back("site survey"); };
        seams.sendLogout = [this] {
            calls.push_back("logout");
            return true;
        };
        seams.stopSiteSurveyTimer = [this] { calls.push_back("stop survey timer"); };
        seams.cleanSocket = [this] { calls.push_back("clean socket"); };
        return seams;
    }

    // This can run more than once per test, and each call replaces `services` and `main`. The loop
    // in EnableDeviceRequestRunsOnceAndIsReset relies on that.
    void create() {
        services = std::make_unique<platform::Services>(fakes.services());
        MainFormSetup setup;
        setup.languageFilePath = languageFile;
        setup.applyCharset = [this](int charset) {
            calls.push_back("charset " + std::to_string(charset));
        };
        main = std::make_unique<TFormMain>(*services, windows, setup, recordingSeams());
    }

    std::vector<std::string> log() const { return fakes.debugOutput.lines(); }
    // Only a whole line equal to the log prefix plus `text` counts; a partial match is not enough.
    bool logged(const std::string& text) const {
        for (const auto& line : log())
            if (line == kDebugLogPrefix + text) return true;
        return false;
    }

    // Declared first, so the virtual clock is built before the form and its timers, and destroyed
    // after them.
    kit::testing::VirtualTime time;
    platform::FakeServices fakes;
    std::unique_ptr<platform::Services> services;
    NoHelperWindows windows;
    std::unique_ptr<TFormMain> main;
    std::vector<std::string> calls;
    // The default path does not exist, so the form keeps its built-in English texts unless a test
    // points this at a real file.
    std::string languageFile = "/nonexistent/Linkdesk.txt";
    bool deviceEnableWorks = true;
    bool winsockWorks = true;
    int roleAfterCheck = hostnet::kHostRoleNotHost;
};

TEST_F(FormMainTest, CreationPreparesTheSharedState) {
    create();
    ASSERT_TRUE(main->FormCreate());
    EXPECT_EQ(main->caption(), "Pathwise");
    EXPECT_EQ(main->os.osClass, OS_WIN7);
    EXPECT_NE(main->siteSurveyMessageId, 0u);
    // The form's id must equal the one the fake single-instance service gives for the same message
    // name.
    EXPECT_EQ(main->siteSurveyMessageId,
              fakes.singleInstance.registerMessage("LinkdeskSiteSurvey"));
    EXPECT_EQ(main->pending.current(), ui::PendingAction::SiteSurvey);
    // With no EnableDevice value in the settings, only the socket start and the adapter refresh
    // run during creation.
    EXPECT_EQ((std::vector<std::string>{"winsock", "refresh"}), calls);
    EXPECT_FALSE(main->adapterPollTimer.enabled());
    EXPECT_FALSE(main->startUpTimer.enabled());
}

TEST_F(FormMainTest, EnableDeviceRequestRunsOnceAndIsReset) {
    const struct {
        // Only the value "1" asks for the device to be enabled. "0", "yes" and a missing value do
        // not.
        const char* value; // null: no value
        bool enableWorks;
        bool expectEnable;
    } cases[] = {{"1", true, true},
                 {"1", false, true},
                 {"0", true, false},
                 {"yes", true, false},
                 {nullptr, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        auto key = fakes.registry.openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                                          platform::RegistryAccess::Write);
        // The key outlives each `create`, so the previous case's value is removed first.
        key->deleteValue("EnableDevice");
        if (c.value) key->writeString("EnableDevice", c.value);
        calls.clear();
        deviceEnableWorks = c.enableWorks;
        create();
        ASSERT_TRUE(main->FormCreate());
        // When the device is enabled, that is the first seam to run. Otherwise "winsock" comes
        // first.
        const bool enabled = calls.front() == "enable usb_rndisx on";
        EXPECT_EQ(enabled, c.expectEnable);
        const auto stored = key->readString("EnableDevice");
        // A request that was acted on is reset to "0" even when enabling failed. Any other value,
        // or its absence, is left as it was.
        if (c.expectEnable)
            EXPECT_EQ(stored, std::optional<std::string>("0"));
        else
            EXPECT_EQ(stored, c.value ? std::optional<std::string>(c.value) : std::nullopt);
    }
}

TEST_F(FormMainTest, MissingSettingsKeyIsNoObstacle) {
    // Denying the settings key means the EnableDevice value cannot be read, and creation still
    // succeeds.
    fakes.registry.denyAccess(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    create();
    EXPECT_TRUE(main->FormCreate());
    EXPECT_EQ(calls.front(), "winsock");
}

TEST_F(FormMainTest, UnsupportedWindowsShowsTheBoxAndStops) {
    fakes.systemInfo.version.majorVersion = 10;
    fakes.systemInfo.version.minorVersion = 0;
    create();
    // The version check runs before any seam, so the socket start is never tried.
    EXPECT_FALSE(main->FormCreate());
    ASSERT_EQ(kit::headless().messageBoxes().size(), 1u);
    EXPECT_EQ(kit::headless().messageBoxes()[0].text,
              "Please run it only on WinXP/2003/2008/Vista/Win7, thank you!");
    EXPECT_TRUE(calls.empty());
}

TEST_F(FormMainTest, SocketLayerFailureShowsItsBoxAndStops) {
    winsockWorks = false;
    create();
    EXPECT_FALSE(main->FormCreate());
    ASSERT_EQ(kit::headless().messageBoxes().size(), 1u);
    EXPECT_EQ(kit::headless().messageBoxes()[0].text, "WSAStartup Failed!");
    EXPECT_EQ(kit::headless().messageBoxes()[0].caption, "Pathwise");
    // After the socket start fails, creation stops before the adapter refresh.
    EXPECT_EQ((std::vector<std::string>{"winsock"}), calls);
}

TEST_F(FormMainTest, FirstShowThenDeferredStartInOrder) {
    create();
    ASSERT_TRUE(main->FormCreate());
    calls.clear();
    main->show();
    main->hide();
    EXPECT_EQ((std::vector<std::string>{"wifi start"}), calls);
    EXPECT_EQ(main->hostState.hostRole, hostnet::kHostRoleNotHost);
    EXPECT_EQ(main->hostState.hostIdentity, 0x1234ABCDu);
    // The first show starts only native Wi-Fi. It takes the host identity from the C: volume
    // serial and arms the start-up timer; the deferred steps are left to that timer.
    ASSERT_TRUE(main->startUpTimer.enabled());

    calls.clear();
    roleAfterCheck = hostnet::kHostRoleHost;
    // The deferred start fires at 100 ms: nothing runs after 99, and the full sequence runs at the
    // 100th.
    time.advance(99);
    EXPECT_TRUE(calls.empty());
    time.advance(1);
    EXPECT_EQ((std::vector<std::string>{"administration", "host role", "version", "import",
                                        "host session", "site survey"}),
              calls);
    EXPECT_FALSE(main->startUpTimer.enabled());
    EXPECT_TRUE(logged("FormAdministration->Show2"));

    calls.clear();
    time.advance(1000);
    EXPECT_TRUE(calls.empty()) << "the deferred start runs once";
}

TEST_F(FormMainTest, DeferredStartSkipsHostSessionAndSurveyWhenNotAsked) {
    create();
    ASSERT_TRUE(main->FormCreate());
    main->show();
    main->hide();
    // With this pending action and the default not-host role, the deferred sequence stops after
    // the import offer.
    main->pending.set(ui::PendingAction::AdvancedSettings);
    calls.clear();
    time.advance(100);
    EXPECT_EQ((std::vector<std::string>{"administration", "host role", "version", "import"}),
              calls);
}

TEST_F(FormMainTest, XpNeitherStartsNorClosesNativeWifi) {
    // With this version, neither the first show nor the close touches the native Wi-Fi seams.
    fakes.systemInfo.version = {true, 2, 5, 1, 2600, "Service Pack 3", 3, 0, 0, 1};
    create();
    ASSERT_TRUE(main->FormCreate());
    main->show();
    main->hide();
    main->FormClose();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wifi start"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wifi close"), 0);
}

TEST_F(FormMainTest, EscapeClosesTheProgramAndLogsOutAsHost) {
    // The main form is cleared before and after the test, so `quitRequested` reflects only this
    // form and no other test sees a destroyed form as main.
    kit::setMainForm(nullptr);
    create();
    kit::setMainForm(main.get());
    ASSERT_TRUE(main->FormCreate());
    main->show();
    main->hide();
    // A host role and two running timers are set up so the close path has a logout to send and
    // timers to stop.
    main->hostState.hostRole = hostnet::kHostRoleHost;
    main->guestPollTimer.setEnabled(true);
    main->adapterPollTimer.setEnabled(true);
    calls.clear();

    // The escape key closes the program: it requests quit, sends the logout as host, stops both
    // poll timers and runs the close seams in the order checked below.
    main->keyDown(27);

    EXPECT_TRUE(kit::quitRequested());
    EXPECT_TRUE(main->closing);
    EXPECT_FALSE(main->guestPollTimer.enabled());
    EXPECT_FALSE(main->adapterPollTimer.enabled());
    EXPECT_EQ(
        (std::vector<std::string>{"logout", "stop survey timer", "wifi close", "clean socket"}),
        calls);
    const auto lines = log();
    // The close path's leaving line is the last line written to the log.
    EXPECT_EQ(lines.back(), "==Norvane Control== (FormClose)Leaving...");
    EXPECT_TRUE(logged("(FormClose)Entering..."));
    kit::setMainForm(nullptr);
}

TEST_F(FormMainTest, OtherKeysAndNonHostCloseDoNotLogOut) {
    create();
    ASSERT_TRUE(main->FormCreate());
    main->show();
    main->hide();
    calls.clear();
    // `FormKeyDown` takes the key by reference.
    int key = 'A';
    main->FormKeyDown(key);
    EXPECT_TRUE(calls.empty());
    main->FormClose();
    // The role is still not host here, so closing sends no logout.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "logout"), 0);
}

TEST_F(FormMainTest, SiteSurveyMessageActsAsTrayClick) {
    create();
    ASSERT_TRUE(main->FormCreate());
    calls.clear();
    intptr_t result = 0;
    // The registered message returns false and runs the same seam as a tray icon click.
    EXPECT_FALSE(main->WndProc(main->siteSurveyMessageId, 0, 0, result));
    EXPECT_EQ((std::vector<std::string>{"site survey"}), calls);
}

TEST_F(FormMainTest, LeavingTheProgramClosesAnOpenPopupMenu) {
    create();
    ASSERT_TRUE(main->FormCreate());
    main->spTrayIcon1.rightClick(10, 10);
    ASSERT_TRUE(main->spSkinPopupMenu1.isOpen()) << "a right click on the icon opens it";
    intptr_t result = 0;
    main->WndProc(kWmActivateApp, 1, 0, result);
    // Ten milliseconds of virtual time pass before each check, so any timed handling of the
    // activation message has already run.
    time.advance(10);
    EXPECT_TRUE(main->spSkinPopupMenu1.isOpen()) << "activation keeps it open";
    // A zero first parameter, meaning the program lost activation, closes the menu.
    main->WndProc(kWmActivateApp, 0, 0, result);
    time.advance(10);
    EXPECT_FALSE(main->spSkinPopupMenu1.isOpen());
}

TEST_F(FormMainTest, SessionEndIsAllowedAndClosesWindowsOnNewerWindows) {
    // These forms are found by their class names. They are shown before the message so the test
    // can see them hidden afterwards.
    kit::Form advanced("TFormAdvanced");
    kit::Form survey("TFormSiteSurvey");
    create();
    ASSERT_TRUE(main->FormCreate());
    advanced.show();
    survey.show();
    intptr_t result = 0;
    EXPECT_TRUE(main->WndProc(kWmQueryEndSession, 0, 0, result));
    // The message handler returns true and sets `result` to 1, which allows the session to end. On
    // this Windows version the program does not quit.
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(advanced.visible());
    EXPECT_FALSE(survey.visible());
    EXPECT_TRUE(logged("FormSiteSurvey->Close2"));
    EXPECT_FALSE(kit::quitRequested());
}

TEST_F(FormMainTest, SessionEndOnXpEndsTheProgram) {
    fakes.systemInfo.version = {true, 2, 5, 1, 2600, "Service Pack 2", 2, 0, 0, 1};
    create();
    ASSERT_TRUE(main->FormCreate());
    intptr_t result = 0;
    EXPECT_TRUE(main->WndProc(kWmQueryEndSession, 0, 0, result));
    EXPECT_EQ(result, 1);
    // On XP the same message also requests quit.
    EXPECT_TRUE(kit::quitRequested());
}

TEST_F(FormMainTest, SupervisorCodeIsEncodedIntoTheHiddenField) {
    create();
    // No `FormCreate` is needed. The code is Base64-encoded with padding, the same result as in
    // the Base64 tests, and stored in an edit the user never sees.
    main->EncodeSupervisorCode("12345678");
    EXPECT_EQ(main->EdtEncodeSupervisorCode.text(), "MTIzNDU2Nzg=");
    EXPECT_FALSE(main->EdtEncodeSupervisorCode.visible());
}

} // namespace

namespace {

TEST_F(FormMainTest, FirstShowAppliesTheInstalledLanguage) {
    // The language is read from the local-machine settings key, not from the current-user one.
    fakes.registry.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath)
        ->writeString("Language", "japanese");
    languageFile = PATHWISE_LANGUAGE_FILE;
    create();
    ASSERT_TRUE(main->FormCreate());
    // The English text is taken before the first show, so the check below proves the show replaced
    // it.
    const std::string english = main->catalogue.text(ui::Msg::Mesg2_Error9);
    main->show();
    main->hide();
    // The test expects language id 1041 and a call to the charset seam with 128 after the first
    // show.
    EXPECT_EQ(main->currentLanguage, 1041);
    EXPECT_NE(main->catalogue.text(ui::Msg::Mesg2_Error9), english);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "charset 128"), calls.end());
}

// With the default missing language file, the first show leaves the language at 1033, and the
// catalogue still has text.
TEST_F(FormMainTest, FirstShowWithoutLanguageFileKeepsEnglish) {
    create();
    ASSERT_TRUE(main->FormCreate());
    main->show();
    EXPECT_EQ(main->currentLanguage, 1033);
    EXPECT_FALSE(main->catalogue.text(ui::Msg::Mesg2_Error9).empty());
}

} // namespace
