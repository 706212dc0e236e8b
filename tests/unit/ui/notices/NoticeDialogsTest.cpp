// The three notice dialogs under virtual time, with the rest of the utility faked.
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "kit/VirtualTime.h"
#include "notices/FakeNoticeHost.h"
#include "platform/RegistryData.h"
#include "platform/Utf16.h"
#include "platform/fake/FakeRegistry.h"
#include "ui/notices/Mesg.h"
#include "ui/notices/Mesg2.h"
#include "ui/notices/Mesg3.h"
#include "ui/texts/FormTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ui::Msg;

// Registry key, under the local machine hive, where the do-not-show choice is written and read
// back.
const char kKeyPath[] = "Software\\Norvane\\Norvane QX-410ZKP Wireless Router Utilities";

// Builds the three dialogs over one shared set of flags, pending actions and host. Virtual time
// means their timers fire only when a test advances the clock.
class NoticeDialogsTest : public ::testing::Test {
  protected:
    NoticeDialogsTest() {
        // Lets the connect wait hand over to mesg3, which is already built because the constructor
        // body runs after all members are constructed.
        mesg.setConnectionTroubleNotice(mesg3);
        pending.setHandler(ui::PendingAction::HideSsid, [this] { ++hideSsidRuns; });
        // Every test starts with HideSsid pending, so hideSsidRuns shows when a dialog carries out
        // the pending action, and how often.
        pending.set(ui::PendingAction::HideSsid);
    }
    bool called(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
    // Moves the clock to `ms` after `started`, the moment the notice under test was started.
    void at(uint32_t ms) {
        // Time only moves forward. A target that has already passed fails the test instead of
        // wrapping the unsigned difference.
        ASSERT_GE(started + ms, time.now());
        // `started` stays 0 unless a test moves it, so by default `ms` is an absolute clock time.
        time.advance(started + ms - time.now());
    }
    void showMessage(Msg entry) { mesg2.showMessage(entry, ui::kMessageInformation, false); }
    // The stored value is raw registry data, decoded as a registry string and then from UTF-16 to
    // UTF-8. No value at all gives nullopt, which keeps "never written" apart from any text.
    std::optional<std::string> readDisconnectInfo() const {
        auto value = registry.storedValue(platform::RegistryHive::LocalMachine, kKeyPath,
                                          "ReadDisconnectInfo");
        if (!value) return std::nullopt;
        return platform::utf16ToUtf8(platform::decodeRegistryString(value->data));
    }
    // Yes on the reset question, with the router leaving at once.
    void startReset() {
        // Yes sends the reset and opens mesg's progress notice, which the reset tests then time.
        showMessage(Msg::Mesg_ResetDefault1);
        mesg2.btnYes.click();
    }

    kit::testing::VirtualTime time;
    FakeNoticeHost host;
    platform::FakeRegistry registry;
    ui::MessageCatalogue catalogue;
    ui::NoticeFlags flags;
    ui::PendingActions pending;
    ui::TFormMesg mesg{catalogue, flags, pending, host};
    // Takes mesg and the registry key, so it is declared after mesg.
    ui::TFormMesg2 mesg2{catalogue, flags, pending, host, mesg, {registry, kKeyPath}};
    ui::TFormMesg3 mesg3{flags, pending, host};
    int hideSsidRuns = 0;
    uint32_t started = 0;
};

// Times below are the notices' own figures in ms: the connect wait checks every 3 s and hands
// over at 63 s, the reset gives up at 121.2 s, the firmware wait at 275.4 s (its 102nd tick).
TEST_F(NoticeDialogsTest, ConnectWaitHandsOverToTheTroubleNoticeAfter63Seconds) {
    mesg.startConnectWait();
    at(30000);
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 50);
    at(62999);
    EXPECT_TRUE(mesg.visible());
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 100);
    // Checks fall every 3 s, so 20 have run by 62.999 s, the last at 60 s.
    EXPECT_EQ(host.linkChecks, 20);
    EXPECT_FALSE(mesg3.visible());

    at(63000);
    EXPECT_FALSE(mesg.visible());
    EXPECT_TRUE(mesg3.visible());
    EXPECT_TRUE(flags.connectionTrouble);
    EXPECT_TRUE(mesg3.linkCheckTimer.enabled());
    EXPECT_FALSE(mesg.connectWaitTimer.enabled());
    // The handover does not carry out the pending action; that waits for mesg3.
    EXPECT_EQ(hideSsidRuns, 0);

    // The trouble notice checks every 3 s and carries out the request once the router is back.
    host.linkUp = true;
    at(65999);
    EXPECT_EQ(hideSsidRuns, 0);
    at(66000);
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_FALSE(mesg3.visible());
    EXPECT_FALSE(flags.connectionTrouble);
}

TEST_F(NoticeDialogsTest, ConnectWaitStartedDuringAnApplyStillHandsOverAfter63Seconds) {
    // An apply progress is already showing; starting the connect wait 500 ms later stops its
    // timer.
    mesg.showApplyProgress(Msg::Mesg_Setting1);
    at(500);
    // The 63 s runs from the connect wait's own start, which `started` now marks.
    started = time.now();
    mesg.startConnectWait();
    EXPECT_FALSE(mesg.applyProgressTimer.enabled());
    at(62999);
    EXPECT_FALSE(mesg3.visible());
    at(63000);
    EXPECT_TRUE(mesg3.visible());
}

TEST_F(NoticeDialogsTest, LinkBackDuringTheConnectWaitCarriesOutThePendingActionAtTheNextCheck) {
    struct Case {
        uint32_t linkBack, carriedOut;
    };
    // A link back 1 ms in is acted on at the first check, at 3 s; one back at 57.5 s is acted on
    // at the check at 60 s. Each round restarts the wait from the current clock.
    for (const Case c : {Case{1, 3000}, Case{57500, 60000}}) {
        SCOPED_TRACE(c.linkBack);
        hideSsidRuns = 0;
        host.linkUp = false;
        started = time.now();
        mesg.startConnectWait();
        at(c.linkBack);
        host.linkUp = true;
        at(c.carriedOut - 1);
        EXPECT_EQ(hideSsidRuns, 0);
        at(c.carriedOut);
        EXPECT_EQ(hideSsidRuns, 1);
        EXPECT_FALSE(mesg.visible());
        EXPECT_FALSE(mesg3.visible());
        EXPECT_TRUE(called("stopConnectPathwiseTimer"));
        // Ninety more seconds, well past where a handover would have come, bring no second run.
        at(c.carriedOut + 90000);
        EXPECT_EQ(hideSsidRuns, 1);
    }
}

TEST_F(NoticeDialogsTest, ResetSucceedsAtTheFirstCheckAfterTheRouterComesBack) {
    startReset();
    EXPECT_TRUE(flags.resetInProgress);
    EXPECT_TRUE(called("sendResetDefault"));
    // Resetting closes the site survey, logged with its own tag, and stops the guest notification
    // timer.
    EXPECT_TRUE(called("log FormSiteSurvey->Close5"));
    EXPECT_FALSE(host.notificationTimer);
    EXPECT_TRUE(mesg.visible());
    EXPECT_EQ(mesg.LabMsg1.caption(), "Resetting device.");
    EXPECT_FALSE(mesg.btnOK.visible());

    // The router has left but its adapter is not back yet: the check at 30.6 s finds nothing.
    at(30100);
    flags.routerGone = true;
    flags.deviceChangeCount = 2;
    at(30599);
    // Nothing checks at 30.1 s or 30.599 s. The checks seen here fall at 30.6 s and 31.2 s, 600 ms
    // apart.
    EXPECT_EQ(flags.deviceChangeCount, 2);
    at(30600);
    // A check that finds no adapter clears the change count and keeps waiting.
    EXPECT_EQ(flags.deviceChangeCount, 0);
    EXPECT_TRUE(mesg.resetProgressTimer.enabled());

    at(31000);
    host.adapterFound = true;
    flags.deviceChangeCount = 2;
    at(31199);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Resetting device.");
    at(31200);
    // With the adapter found at the next check, the notice reports success, swaps the gauge for OK
    // and clears both reset flags.
    EXPECT_EQ(mesg.LabMsg1.caption(), "Device successfully reset to defaults.");
    EXPECT_FALSE(mesg.resetProgressTimer.enabled());
    EXPECT_TRUE(mesg.btnOK.visible());
    EXPECT_FALSE(mesg.spSkinGauge1.visible());
    EXPECT_FALSE(flags.resetInProgress);
    EXPECT_FALSE(flags.routerGone);
}

TEST_F(NoticeDialogsTest, ResetGivesUpAfter121Point2Seconds) {
    startReset();
    // Nothing comes back, so the gauge holds at 99 until the check at 121.2 s, 202 periods of 600
    // ms, reports failure.
    at(121199);
    EXPECT_TRUE(mesg.resetProgressTimer.enabled());
    EXPECT_EQ(mesg.LabMsg1.caption(), "Resetting device.");
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 99);
    at(121200);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Unable to reset device.");
    EXPECT_FALSE(mesg.resetProgressTimer.enabled());
    EXPECT_FALSE(flags.resetInProgress);
    // OK closes the finished notice.
    mesg.btnOK.click();
    EXPECT_FALSE(mesg.visible());
}

TEST_F(NoticeDialogsTest, FirmwareUploadEndsInSuccessOrFailure) {
    // 2700 sets the tick: the first check comes at 2.7 s, and the failure at 275.4 s is 102 × 2700
    // ms.
    mesg.startFirmwareUpload(2700);
    at(100);
    // The router is gone and its adapter found before the first tick, so that tick ends the upload
    // in success.
    flags.routerGone = true;
    flags.deviceChangeCount = 2;
    host.adapterFound = true;
    at(2699);
    EXPECT_FALSE(called("showFirmwareVersion"));
    at(2700);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Firmware update complete.");
    EXPECT_TRUE(called("log TimerProgressFWTimer: GetAdapterInfo"));
    EXPECT_TRUE(called("showFirmwareVersion"));
    EXPECT_FALSE(mesg.firmwareProgressTimer.enabled());
    // Left open, the finished notice stays as it is.
    at(600000);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Firmware update complete.");

    mesg.close();
    // The adapter is absent this time, so every tick keeps waiting until the 102nd.
    host.adapterFound = false;
    // The times below count from the second upload.
    started = time.now();
    mesg.startFirmwareUpload(2700);
    at(275399);
    EXPECT_TRUE(mesg.firmwareProgressTimer.enabled());
    EXPECT_EQ(mesg.LabMsg1.caption(), "Updating...");
    at(275400);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Unable to update firmware.");
    EXPECT_FALSE(mesg.firmwareProgressTimer.enabled());
}

TEST_F(NoticeDialogsTest, ARefusedUploadEndsTheFirmwareModeAtOnce) {
    // Set beforehand, to show that a refused upload clears it at once rather than on a later tick.
    flags.resetInProgress = true;
    mesg.startFirmwareUpload(2700);
    at(2700);
    // Called at the first tick, before any success could be seen.
    mesg.failFirmwareUpload();
    EXPECT_EQ(mesg.LabMsg1.caption(), "Unable to update firmware.");
    EXPECT_FALSE(mesg.firmwareProgressTimer.enabled());
    EXPECT_TRUE(mesg.btnOK.visible());
    // The device-change handling no longer waits for a router that is not restarting.
    EXPECT_FALSE(flags.resetInProgress);
}

TEST_F(NoticeDialogsTest, EscapeDuringAResetClosesTheNoticeAndStopsItsTimer) {
    host.promptOn = true;
    startReset();
    int escape = kit::kKeyEscape;
    mesg.keyDown(escape);
    EXPECT_FALSE(mesg.visible());
    EXPECT_FALSE(mesg.resetProgressTimer.enabled());
    // Closing hands the guest prompt switch back to the poll timer.
    EXPECT_TRUE(host.notificationTimer);
    EXPECT_TRUE(host.settingsEnabled);
}

TEST_F(NoticeDialogsTest, SettingProgressDisablesTheSettingsWindowsWhileShown) {
    mesg.showApplyProgress(Msg::Mesg_Setting1);
    // Disabled as soon as the notice shows, and enabled again by its close.
    EXPECT_FALSE(host.settingsEnabled);
    // One step every 100 ms, holding at 99 until the caller closes the notice.
    at(1000);
    // Ten steps of 100 ms in one second; at 9.9 s the gauge reaches 99 and stops there.
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 10);
    at(9900);
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 99);
    at(15000);
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 99);
    mesg.close();
    EXPECT_TRUE(host.settingsEnabled);
}

TEST_F(NoticeDialogsTest, ButtonSetsFollowTheMessageShown) {
    // A German text for the question, reused below as plain data to show that the buttons follow
    // the message entry, not its words.
    catalogue.set(Msg::Mesg2_Error14, "Jetzt?");
    struct Case {
        std::string name;
        std::function<void()> show;
        bool ok, yesNo, retryClose, doNotShow;
    };
    // Both helpers return a deferred show, so each case opens its own message inside the loop.
    const auto entry = [this](Msg shown) { return [this, shown] { showMessage(shown); }; };
    const auto failure = [this](Msg shown) {
        return [this, shown] { mesg2.showConnectionFailure(shown, ui::kMessageError, false); };
    };
    const std::vector<Case> cases = {
        {"connection failure 9", failure(Msg::Mesg2_Error9), false, false, true, false},
        {"connection failure 10", failure(Msg::Mesg2_Error10), false, false, true, false},
        {"upgrade question", entry(Msg::Mesg2_Error14), false, true, false, false},
        {"upgrade notice", entry(Msg::Mesg2_Error13), true, false, false, false},
        {"channel change", entry(Msg::Mesg2_Error27), false, true, false, true},
        {"new firmware", entry(Msg::Check_Msg2), false, true, false, false},
        {"saved", entry(Msg::Mesg2_Success1), true, false, false, false},
        {"plain failure line", entry(Msg::Mesg2_Error9), true, false, false, false},
        // A text of data that reads like a question is still only a text.
        {"data text", [this] { mesg2.showText("Jetzt?", ui::kMessageQuestion, false); }, true,
         false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        EXPECT_EQ(mesg2.btnOK.visible(), c.ok);
        EXPECT_EQ(mesg2.btnYes.visible(), c.yesNo);
        EXPECT_EQ(mesg2.btnNo.visible(), c.yesNo);
        EXPECT_EQ(mesg2.btnRetry.visible(), c.retryClose);
        EXPECT_EQ(mesg2.btnClose.visible(), c.retryClose);
        EXPECT_EQ(mesg2.CBDonotShow.visible(), c.doNotShow);
        // Closed after each case, so the next showing starts afresh.
        mesg2.close();
    }
    // The label keeps the last text shown, even after the close.
    EXPECT_EQ(mesg2.LabMsg1.caption(), "Jetzt?");
}

// Mesg2_Error24 and Mesg2_Error28 read the same in every language: only the second asks, and
// only its Yes confirms the retry.
TEST_F(NoticeDialogsTest, EqualTextsKeepTheirOwnButtonsAndYes) {
    catalogue.set(Msg::Mesg2_Error24, "Erneut versuchen?");
    catalogue.set(Msg::Mesg2_Error28, "Erneut versuchen?");
    showMessage(Msg::Mesg2_Error24);
    EXPECT_TRUE(mesg2.btnOK.visible());
    EXPECT_FALSE(mesg2.btnYes.visible());
    mesg2.btnYes.click(); // hidden, but a stray click must not act as the other message's
    EXPECT_FALSE(flags.retryProfilesConfirmed);

    showMessage(Msg::Mesg2_Error28);
    EXPECT_TRUE(mesg2.btnYes.visible());
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.retryProfilesConfirmed);
}

TEST_F(NoticeDialogsTest, AnswersActOnTheTranslatedMessage) {
    catalogue.set(Msg::Mesg2_Error13, "Bitte aktualisieren.");
    catalogue.set(Msg::Mesg2_Error14, "Jetzt?");
    catalogue.set(Msg::Mesg2_Error18, "Entfernen?");
    catalogue.set(Msg::Mesg2_Error12, "Statische IP.");
    catalogue.set(Msg::FormMesg_Caption, "Hinweis");

    showMessage(Msg::Mesg2_Error14);
    // No on the upgrade question asks nothing of the host.
    mesg2.btnNo.click();
    EXPECT_TRUE(host.calls.empty());
    showMessage(Msg::Mesg2_Error14);
    mesg2.btnYes.click();
    // Yes closes the other windows first, then starts the reinstall; the order is compared
    // exactly.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"closeAdvancedWindow", "log FormSiteSurvey->Close4",
                                        "closeSiteSurvey", "startReinstall"}));
    host.calls.clear();
    showMessage(Msg::Mesg2_Error13);
    mesg2.btnOK.click();
    EXPECT_TRUE(called("log FormSiteSurvey->Close3"));
    EXPECT_TRUE(called("startReinstall"));
    EXPECT_FALSE(mesg2.visible());
    // The caption comes from its own catalogue entry, translated like the message.
    EXPECT_EQ(mesg2.caption(), "Hinweis");

    showMessage(Msg::Mesg2_Error18);
    mesg2.btnYes.click();
    EXPECT_TRUE(called("deleteSelectedProfile"));

    showMessage(Msg::Mesg2_Error12);
    mesg2.btnYes.click();
    EXPECT_TRUE(called("switchAdapterToDhcp"));
    // The busy count is 1 during the switch and back to 0 afterwards, so the dialog holds it only
    // around the call.
    EXPECT_EQ(host.busyDuringDhcpSwitch, 1);
    EXPECT_EQ(kit::busyCount(), 0);

    showMessage(Msg::Check_Msg2);
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.firmwareUpgradeConfirmed);
}

TEST_F(NoticeDialogsTest, SettingsChangeQuestionOnlyUndoesAHideChoiceOnNo) {
    // No restores the hide choice only when the private SSID edit is not open.
    showMessage(Msg::Mesg2_Error22);
    host.ssidEditOpen = true;
    mesg2.btnNo.click();
    EXPECT_FALSE(called("restoreHideSsidChoice"));
    showMessage(Msg::Mesg2_Error22);
    host.ssidEditOpen = false;
    mesg2.btnNo.click();
    EXPECT_TRUE(called("restoreHideSsidChoice"));

    host.calls.clear();
    showMessage(Msg::Mesg2_Error22);
    mesg2.btnYes.click();
    // Yes closes the advanced window and the site survey, sends the change, then reopens the
    // survey.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"closeAdvancedWindow",
                                                    "log FormSiteSurvey->Close6", "closeSiteSurvey",
                                                    "sendPrivateNetworkChange", "openSiteSurvey"}));
}

// Closed without an answer (its close box, or Escape), the question counts as No: the hide box
// shows again what the router holds.
TEST_F(NoticeDialogsTest, TheSettingsChangeQuestionClosedUnansweredPutsTheHideBoxBack) {
    showMessage(Msg::Mesg2_Error22);
    int escape = kit::kKeyEscape;
    mesg2.keyDown(escape);
    EXPECT_TRUE(called("restoreHideSsidChoice"));
    host.calls.clear();
    showMessage(Msg::Mesg2_Error22);
    mesg2.close();
    EXPECT_TRUE(called("restoreHideSsidChoice"));
    host.calls.clear();
    showMessage(Msg::Mesg2_Error22);
    mesg2.btnYes.click();
    EXPECT_FALSE(called("restoreHideSsidChoice"));
}

TEST_F(NoticeDialogsTest, DoNotShowAgainIsWrittenOnlyWhenTicked) {
    // Creates the key the write goes to; grantOnly then limits it to the given rights.
    registry.createKey(platform::RegistryHive::LocalMachine, kKeyPath);
    // As a standard user, on the key as the installer leaves it.
    registry.grantOnly(platform::RegistryHive::LocalMachine, kKeyPath,
                       platform::kUsersSettingsKeyRights);
    const Msg question = Msg::Mesg2_Error27;

    showMessage(question);
    // Yes without the tick confirms but writes nothing.
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.connectConfirmed);
    EXPECT_EQ(readDisconnectInfo(), std::nullopt);

    showMessage(question);
    // Ticks the box; the No that follows both declines and stores "1".
    mesg2.CBDonotShow.click();
    mesg2.btnNo.click();
    EXPECT_FALSE(flags.connectConfirmed);
    EXPECT_EQ(readDisconnectInfo(), "1");

    // The tick stays for the next showing, and the dialog is shown again only for this one.
    showMessage(question);
    // The tick carries over into the next showing of this question.
    EXPECT_TRUE(mesg2.CBDonotShow.checked());
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.connectConfirmed);
    EXPECT_FALSE(called("log Registry: ReadDisconnectInfo not stored under HKEY_LOCAL_MACHINE "
                        "(key missing or access refused)"));

    // A key that refuses the write: the answer still counts, and the refusal is logged.
    registry.grantOnly(platform::RegistryHive::LocalMachine, kKeyPath, platform::kKeyRead);
    showMessage(question);
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.connectConfirmed);
    EXPECT_TRUE(called("log Registry: ReadDisconnectInfo not stored under HKEY_LOCAL_MACHINE "
                       "(key missing or access refused)"));
}

TEST_F(NoticeDialogsTest, ImportFromTheAdvancedWindowLeavesTheOutcomeToTheProfilePage) {
    flags.importFromAdvancedWindow = true;
    showMessage(Msg::Mesg2_Error29);
    mesg2.btnYes.click();
    EXPECT_TRUE(called("importProfiles"));
    EXPECT_FALSE(mesg.visible());
    EXPECT_FALSE(called("refreshProfilePage"));

    // The page refresh is posted rather than called, so it runs only once the event loop processes
    // messages.
    kit::processMessages();
    EXPECT_TRUE(called("refreshProfilePage"));
    // Whether the router took the profiles is the page's to say, not a success taken for granted.
    EXPECT_FALSE(mesg2.visible());
}

TEST_F(NoticeDialogsTest, RetryCarriesOutThePendingActionOrTheSupervisorCodePrompt) {
    // Retry on a connection failure carries out the pending HideSsid and closes the dialog.
    mesg2.showConnectionFailure(Msg::Mesg2_Error9, ui::kMessageError, false);
    mesg2.btnRetry.click();
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_FALSE(mesg2.visible());

    // Showing mesg3 first closes any supervisor code dialog.
    mesg3.show();
    EXPECT_TRUE(called("closeSupervisorCodeDialog"));
    // With the supervisor code pending, Retry shows that dialog instead of running HideSsid again,
    // and it clears the connection trouble flag.
    pending.set(ui::PendingAction::SupervisorCode);
    mesg3.btnRetry.click();
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_TRUE(called("log FormAdministration->Show3"));
    EXPECT_TRUE(called("showSupervisorCodeDialog"));
    EXPECT_FALSE(flags.connectionTrouble);
}

TEST_F(NoticeDialogsTest, KindShowsExactlyOneIcon) {
    // Kinds 2 to 4 each show one of the other three icons; 0, 1 and 9, outside that range, fall
    // back to OK.
    for (int kind : {0, 1, 2, 3, 4, 9}) {
        mesg2.setKind(kind);
        // Summing the bools counts the visible icons; exactly one must be visible.
        const int shown = mesg2.ImageOK.visible() + mesg2.ImageConfirmation.visible() +
                          mesg2.ImageWarning.visible() + mesg2.ImageError.visible();
        EXPECT_EQ(shown, 1) << kind;
        EXPECT_EQ(mesg2.ImageOK.visible(), kind < 2 || kind > 4) << kind;
    }
}

} // namespace

namespace {

// Every key that names one of the built windows reaches a control declared on it.
TEST_F(NoticeDialogsTest, EveryTextTargetOfTheBuiltWindowsResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    for (kit::Form* form : std::initializer_list<kit::Form*>{&mesg, &mesg2, &mesg3}) {
        std::vector<std::string> unresolved;
        // bindFormTexts returns the targets it could not bind; their control names are collected
        // for each form.
        for (const ui::TextTarget& target : ui::bindFormTexts(texts, *form))
            unresolved.emplace_back(target.control);
        // gtest evaluates the streamed message only on failure, so front() is read only when the
        // list is not empty.
        EXPECT_TRUE(unresolved.empty()) << form->className() << " lacks " << unresolved.size()
                                        << " targets, the first: " << unresolved.front();
    }
}

TEST_F(NoticeDialogsTest, ATargetNamingNoControlOfTheWindowIsReported) {
    ui::ControlTexts texts;
    // It has mesg3's class name but none of its controls, so that class's targets go unbound.
    kit::Form bare("TFormMesg3"); // the notice's class, none of its controls
    EXPECT_FALSE(ui::bindFormTexts(texts, bare).empty());
}

} // namespace
