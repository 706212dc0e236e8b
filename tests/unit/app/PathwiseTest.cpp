#include "app/Pathwise.h"
#include "app/SingleInstanceEntry.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeServices.h"
#include "platform/hostnet/fake/FakeHostNetServices.h"
#include "platform/http/ScriptedHttp.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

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
    kit::headless().onModal = [&](kit::Form& form) {
        ASSERT_EQ(form.className(), "TFormAdministration");
        for (kit::Form* created : kit::forms())
            classes.push_back(created->className());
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
    EXPECT_EQ(logCount("(FormClose)Leaving..."), 1u);
    EXPECT_FALSE(fakes.session.mutexExists("Linkdesk"));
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
        secondExit = RunAsSingleInstance(
            secondProcess, [] { return 42; }, [](const char*) {});
        EXPECT_EQ(logCount("site survey window: not part of this build"), 0u);
        kit::pumpWait(50, true); // the first instance handles the broadcast
        EXPECT_EQ(logCount("site survey window: not part of this build"), 1u);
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

} // namespace
