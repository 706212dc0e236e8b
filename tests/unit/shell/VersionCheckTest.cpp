/*
 * Tests isNewerUtilityVersion's part-by-part comparison, and UtilityVersionCheck, which reads the
 * installed and compatible versions from the settings registry key and, while the router is on
 * USB, asks the host for the router's utility version. When the router's version is newer, each
 * check asks the user to upgrade and keeps a single upgrade entry in the tray popup just before
 * Exit. When it is not newer, the router is off USB, the read fails or the key is missing, no
 * entry remains. A fake host records version reads, closed progress notices and questions, and the
 * fixture writes the registry key and seeds the popup with two items.
 */
#include "shell/VersionCheck.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"
#include "platform/fake/FakeServices.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/UtilityVersion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct VersionCase {
    const char* router;
    const char* installed;
    bool newer;
};

TEST(UtilityVersion, TheRouterIsNewerByTheFirstDifferingPart) {
    // Versions split on full stops with empty parts dropped, and each side must give exactly four
    // parts or the result is false. All-digit parts compare as numbers of any length ("010" beats
    // "9", and twenty-digit parts still compare). Other parts compare as text ("a" beats "9"), and
    // the first differing part decides.
    const VersionCase cases[] = {
        {"1.0.6.0", "1.0.5.0", true},
        {"1.0.5.0", "1.0.5.0", false},
        {"1.0.4.9", "1.0.5.0", false},
        // Parts of digits compare as numbers, not as text.
        {"1.0.10.0", "1.0.9.0", true},
        {"1.0.9.0", "1.0.10.0", false},
        {"2.0.0.0", "10.0.0.0", false},
        {"1.0.0.010", "1.0.0.9", true},
        {"1.0.0.99999999999999999999", "1.0.0.99999999999999999998", true},
        {"1.1.0.0", "1.0.9.9", true},
        {"2.0.0.0", "1.9.9.9", true},
        {"1.0.5.1", "1.1.0.0", false},
        // Other parts compare as text.
        {"1.0.5.b", "1.0.5.a", true},
        {"1.0.5.a", "1.0.5.9", true},
        // Four parts, with runs of full stops counting as one.
        {"2.0", "1.0.5.0", false},
        {"1.0.6.0.1", "1.0.5.0", false},
        {"1.0.6.0", "", false},
        {"1..0.6..0.", "1.0.5.0", true},
        {".1.0.6.0", "1.0.5.0", true},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(isNewerUtilityVersion(c.router, c.installed), c.newer)
            << c.router << " against " << c.installed;
}

class FakeVersionCheckHost : public VersionCheckHost {
  public:
    bool routerOnUsb() override { return onUsb; }
    // Writes the version and reports whether the router answered, so answers = false stands for a
    // failed read.
    bool routerUtilityVersion(std::string& version) override {
        ++versionReads;
        version = routerVersion;
        return answers;
    }
    void closeProgressNotice() override { ++progressClosed; }
    void askToUpgrade(ui::Msg question, const std::string& caption) override {
        questions.emplace_back(question, caption);
    }

    bool onUsb = true;
    bool answers = true;
    std::string routerVersion = "1.0.6.0";
    int versionReads = 0;
    int progressClosed = 0;
    std::vector<std::pair<ui::Msg, std::string>> questions;
};

class VersionCheckTest : public ::testing::Test {
  protected:
    VersionCheckTest() {
        setDebugLogOutput(&fakes.debugOutput);
        auto key = fakes.registry.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath);
        key->writeString("Version", "1.0.5.0");
        key->writeString("CompatibleVersion", "1.0.0.0");
        // Seeds two unnamed items, Advanced Settings and Exit, so the test can see where the
        // upgrade entry lands.
        for (const char* caption : {"Advanced Settings", "Exit"})
            menu.items().add(std::make_unique<kit::MenuItem>("", caption));
    }
    ~VersionCheckTest() override {
        setDebugLogOutput(nullptr);
        kit::headless().reset();
    }

    std::vector<std::string> captions() const {
        std::vector<std::string> all;
        for (int i = 0; i < menu.items().count(); ++i)
            all.push_back(menu.items().item(i).caption());
        return all;
    }

    platform::FakeServices fakes;
    ui::MessageCatalogue catalogue;
    ui::ControlTexts texts;
    kit::Form mainForm{"TFormMain"};
    kit::PopupMenu menu{mainForm, "spSkinPopupMenu1"};
    FakeVersionCheckHost host;
    // Declared last, so the registry, texts, popup and host it refers to are built before it.
    UtilityVersionCheck check{{fakes.registry, catalogue, texts, menu, host}};
};

TEST_F(VersionCheckTest, ANewerRouterAsksOnceAndLeavesOneEntryBeforeExit) {
    // Each check closes the progress notice, logs the compatible and installed versions and asks
    // Mesg2_Error13, but the popup keeps one entry.
    check.CheckVersion();
    check.CheckVersion();
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"Advanced Settings", "Upgrade utility", "Exit"}));
    EXPECT_EQ(host.progressClosed, 2);
    const std::pair<ui::Msg, std::string> atCheck{ui::Msg::Mesg2_Error13, "Upgrade utility"};
    EXPECT_EQ(host.questions, (std::vector<std::pair<ui::Msg, std::string>>{atCheck, atCheck}));
    EXPECT_EQ(
        fakes.debugOutput.lines(),
        (std::vector<std::string>{"==Norvane Control== CheckVersion - CurrentCompatibleVer:1.0.0.0",
                                  "==Norvane Control== CheckVersion - CurrentUtilityVer:1.0.5.0",
                                  "==Norvane Control== CheckVersion - CurrentCompatibleVer:1.0.0.0",
                                  "==Norvane Control== CheckVersion - CurrentUtilityVer:1.0.5.0"}));

    // The entry asks the later question, under the dialog's own caption.
    host.questions.clear();
    // The entry is item 1, between Advanced Settings and Exit, and clicking it asks Mesg2_Error14
    // with an empty caption.
    ASSERT_TRUE(menu.items().item(1).click());
    EXPECT_EQ(host.questions,
              (std::vector<std::pair<ui::Msg, std::string>>{{ui::Msg::Mesg2_Error14, ""}}));
}

TEST_F(VersionCheckTest, TheEntryFollowsTheTranslatedCaptionsAndGoesLastWithoutExit) {
    // The entry's caption comes from the catalogue. The translated Exit caption is set in both
    // texts and the item, and the entry still lands before it.
    catalogue.set(ui::Msg::MenuUpgrateUtility, "Actualizar la utilidad");
    texts.set({"TFormMain", "MenuExit", ui::TargetKind::Caption}, "Salir");
    menu.items().item(1).setCaption("Salir");
    check.CheckVersion();
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"Advanced Settings", "Actualizar la utilidad", "Salir"}));

    // Removing index 2 first keeps index 1 pointing at the entry. With Exit gone, the next check
    // appends the entry last.
    menu.items().remove(menu.items().item(2));
    menu.items().remove(menu.items().item(1));
    check.CheckVersion();
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"Advanced Settings", "Actualizar la utilidad"}));
}

TEST_F(VersionCheckTest, AnEntryFromAnEarlierCheckGoesWhenTheRouterIsNoLongerNewer) {
    check.CheckVersion();
    ASSERT_EQ(menu.items().count(), 3);
    // The router now equals the installed version, so the earlier entry is removed and no new
    // question is asked.
    host.routerVersion = "1.0.5.0";
    check.CheckVersion();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Advanced Settings", "Exit"}));
    EXPECT_EQ(host.questions.size(), 1u);
}

TEST_F(VersionCheckTest, NothingIsOfferedOffUsbWhenTheRouterFailsOrWithoutTheKey) {
    check.CheckVersion();
    host.questions.clear();

    // Off USB the router is not asked, and the entry from the first check goes.
    host.onUsb = false;
    check.CheckVersion();
    EXPECT_EQ(host.versionReads, 1); // not asked off USB
    EXPECT_EQ(menu.items().count(), 2);

    host.onUsb = true;
    host.answers = false;
    check.CheckVersion();
    EXPECT_EQ(menu.items().count(), 2);

    host.answers = true;
    fakes.registry.deleteKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath);
    // The log is cleared so only this check's single failure line is compared.
    fakes.debugOutput.clear();
    check.CheckVersion();
    EXPECT_EQ(fakes.debugOutput.lines(),
              std::vector<std::string>{"==Norvane Control== CheckVersion failed: Cannot "
                                       "open registry."});
    EXPECT_EQ(menu.items().count(), 2);
    EXPECT_TRUE(host.questions.empty());
}

} // namespace
