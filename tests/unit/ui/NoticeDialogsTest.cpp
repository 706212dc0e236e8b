// The three notice dialogs under virtual time, with the rest of the utility faked.
#include "FakeNoticeHost.h"
#include "kit/EventLoop.h"
#include "kit/VirtualTime.h"
#include "platform/RegistryData.h"
#include "platform/Utf16.h"
#include "platform/fake/FakeRegistry.h"
#include "kit/KeyCodes.h"
#include "ui/Mesg.h"
#include "ui/Mesg2.h"
#include "ui/Mesg3.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ui::Msg;

const char kKeyPath[] = "Software\\Norvane\\Norvane QX-410ZKP Wireless Router Utilities";

// Fixture that builds the three notice dialogs over one message catalogue, one set of notice
// flags, one set of pending actions and one fake host, so each dialog's effect on the others shows
// up in shared state. Time moves only when a test calls tick.
class NoticeDialogsTest : public ::testing::Test {
  protected:
    NoticeDialogsTest() {
        // Gives mesg the notice it hands over to when its connect wait runs out. The first test
        // checks that handover through mesg3's visibility and timer.
        mesg.setConnectionTroubleNotice(mesg3);
        // Each run of the pending HideSsid action counts here. The tests can then tell a single
        // run from a second run fired by a timer that was left going.
        pending.setHandler(ui::PendingAction::HideSsid, [this] { ++hideSsidRuns; });
        // Every test starts with HideSsid pending. A test that expects zero runs is checking that
        // nothing carried the action out.
        pending.set(ui::PendingAction::HideSsid);
    }
    // Exact-string search of the host's recorded calls. It ignores order and is true for one match
    // or many; tests that need order compare host.calls whole.
    bool called(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
    // Advances the virtual clock by whole multiples of this timer's own interval. A count of ticks
    // therefore means that many periods of that timer, whatever its interval is.
    void tick(const kit::Timer& timer, int ticks = 1) { time.advance(timer.interval() * ticks); }
    // The caption is set before the dialog is shown, because the button set and the answers follow
    // the text on the label.
    void showMessage(const std::string& text) {
        mesg2.LabMsg1.setCaption(text);
        mesg2.show();
    }
    // Returns nullopt when nothing is stored under the name. Otherwise the raw registry bytes are
    // decoded as a registry string and converted from UTF-16 to UTF-8, so a stored "1" reads back
    // as "1".
    std::optional<std::string> readDisconnectInfo() const {
        auto value = registry.storedValue(platform::RegistryHive::LocalMachine, kKeyPath,
                                          "ReadDisconnectInfo");
        if (!value) return std::nullopt;
        return platform::utf16ToUtf8(platform::decodeRegistryString(value->data));
    }
    // Yes on the reset question, with the router leaving at once.
    void startReset() {
        // The reset question is taken from the catalogue, so it matches whatever text mesg2
        // compares against.
        showMessage(catalogue.text(Msg::Mesg_ResetDefault1));
        mesg2.btnYes.click();
    }

    // Virtual clock: no timer fires unless tick advances it.
    kit::testing::VirtualTime time;
    // Records each request as a string in calls and exposes switches such as linkUp, adapterFound
    // and promptOn that the dialogs read.
    FakeNoticeHost host;
    platform::FakeRegistry registry;
    ui::MessageCatalogue catalogue;
    ui::NoticeFlags flags;
    ui::PendingActions pending;
    ui::TFormMesg mesg{catalogue, flags, pending, host};
    // Members are built in declaration order. mesg and registry must therefore come before mesg2,
    // which is handed references to both.
    ui::TFormMesg2 mesg2{catalogue, flags, pending, host, mesg, {registry, kKeyPath}};
    // Declared after mesg, so it is linked to mesg in the constructor body, which runs only once
    // every member exists.
    ui::TFormMesg3 mesg3{flags, pending, host};
    int hideSsidRuns = 0;
};

// The link stays down throughout, so the wait runs its full length before giving up.
TEST_F(NoticeDialogsTest, ConnectWaitHandsOverOnItsTwentyFirstTick) {
    mesg.startConnectWait();
    // Twenty ticks take the gauge to 100 without ending the wait.
    tick(mesg.TimerProgressConnect, 20);
    EXPECT_TRUE(mesg.visible());
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 100);
    EXPECT_FALSE(mesg3.visible());

    // The 21st tick hands the wait over to mesg3. mesg's timer stops, mesg3's timer starts and
    // connectionTrouble is set, while the pending action is still not run.
    tick(mesg.TimerProgressConnect);
    EXPECT_FALSE(mesg.visible());
    EXPECT_TRUE(mesg3.visible());
    EXPECT_TRUE(flags.connectionTrouble);
    EXPECT_TRUE(mesg3.TimerProgressConnect.enabled());
    EXPECT_FALSE(mesg.TimerProgressConnect.enabled());
    EXPECT_EQ(hideSsidRuns, 0);

    // The trouble notice keeps checking and carries out the request once the router is back.
    host.linkUp = true;
    // One tick of mesg3's own timer with the link up runs the pending action once and clears
    // connectionTrouble.
    tick(mesg3.TimerProgressConnect);
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_FALSE(mesg3.visible());
    EXPECT_FALSE(flags.connectionTrouble);
}

TEST_F(NoticeDialogsTest, LinkBackDuringTheConnectWaitCarriesOutThePendingAction) {
    // The link returns on the first tick and on the last tick before the handover.
    for (int returnsOnTick : {1, 20}) {
        SCOPED_TRACE(returnsOnTick);
        hideSsidRuns = 0;
        host.linkUp = false;
        mesg.startConnectWait();
        // returnsOnTick - 1 ticks with the link down: 0 ticks for the first case, 19 for the
        // second.
        tick(mesg.TimerProgressConnect, returnsOnTick - 1);
        host.linkUp = true;
        tick(mesg.TimerProgressConnect);
        EXPECT_EQ(hideSsidRuns, 1);
        EXPECT_FALSE(mesg.visible());
        EXPECT_FALSE(mesg3.visible());
        EXPECT_TRUE(called("stopConnectPathwiseTimer"));
        // Thirty more ticks, longer than the whole wait, show that no timer is left to run the
        // action a second time.
        tick(mesg.TimerProgressConnect, 30);
        EXPECT_EQ(hideSsidRuns, 1);
    }
}

// The test first checks what the Yes answer starts, then the poll that ends the reset.
TEST_F(NoticeDialogsTest, ResetSucceedsWhenTheRouterComesBack) {
    startReset();
    EXPECT_TRUE(flags.resetInProgress);
    EXPECT_TRUE(called("sendResetDefault"));
    EXPECT_TRUE(called("log FormSiteSurvey->Close5"));
    // The host's notification timer is switched off for the length of the reset.
    EXPECT_FALSE(host.notificationTimer);
    EXPECT_TRUE(mesg.visible());
    EXPECT_EQ(mesg.LabMsg1.caption(), "Resetting device.");
    EXPECT_FALSE(mesg.btnOK.visible());

    // The router is gone with two device changes counted, but no adapter has been found. The tick
    // resets the count to 0 and keeps polling.
    flags.routerGone = true;
    flags.deviceChangeCount = 2;
    tick(mesg.TimerProgress); // the router has not been found yet
    EXPECT_EQ(flags.deviceChangeCount, 0);
    EXPECT_TRUE(mesg.TimerProgress.enabled());

    // With the adapter found, one tick ends the reset as a success. The timer stops, the gauge is
    // hidden, OK appears and both flags are cleared.
    host.adapterFound = true;
    flags.deviceChangeCount = 2;
    tick(mesg.TimerProgress);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Device successfully reset to defaults.");
    EXPECT_FALSE(mesg.TimerProgress.enabled());
    EXPECT_TRUE(mesg.btnOK.visible());
    EXPECT_FALSE(mesg.spSkinGauge1.visible());
    EXPECT_FALSE(flags.resetInProgress);
    EXPECT_FALSE(flags.routerGone);
}

TEST_F(NoticeDialogsTest, ResetFailsOnItsTwoHundredSecondTick) {
    startReset();
    // After 201 ticks the reset is still polling and the gauge holds at 99 rather than reaching
    // 100.
    tick(mesg.TimerProgress, 201);
    EXPECT_TRUE(mesg.TimerProgress.enabled());
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 99);
    // The 202nd tick gives up, shows the failure text and clears resetInProgress.
    tick(mesg.TimerProgress);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Unable to reset device.");
    EXPECT_FALSE(mesg.TimerProgress.enabled());
    EXPECT_FALSE(flags.resetInProgress);
    // OK is the way out of the finished notice.
    mesg.btnOK.click();
    EXPECT_FALSE(mesg.visible());
}

TEST_F(NoticeDialogsTest, FirmwareUploadEndsInSuccessOrFailure) {
    mesg.startFirmwareUpload();
    flags.routerGone = true;
    flags.deviceChangeCount = 2;
    host.adapterFound = true;
    // The same conditions as a successful reset end the upload on its first tick. The upload logs
    // the adapter check and asks the host to show the new firmware version.
    tick(mesg.TimerProgressFW);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Firmware update complete.");
    EXPECT_TRUE(called("log TimerProgressFWTimer: GetAdapterInfo"));
    EXPECT_TRUE(called("showFirmwareVersion"));
    EXPECT_FALSE(mesg.TimerProgressFW.enabled());
    // Left open, the finished notice stays as it is.
    tick(mesg.TimerProgressFW, 200);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Firmware update complete.");

    mesg.close();
    // The second upload never sees the adapter.
    host.adapterFound = false;
    mesg.startFirmwareUpload();
    // The upload gives up a tick after 101, so sooner than the reset, which gives up after 201.
    tick(mesg.TimerProgressFW, 101);
    EXPECT_TRUE(mesg.TimerProgressFW.enabled());
    tick(mesg.TimerProgressFW);
    EXPECT_EQ(mesg.LabMsg1.caption(), "Unable to update firmware.");
    EXPECT_FALSE(mesg.TimerProgressFW.enabled());
}

TEST_F(NoticeDialogsTest, EscapeDuringAResetClosesTheNoticeAndStopsItsTimer) {
    host.promptOn = true;
    startReset();
    int escape = kit::kKeyEscape;
    // Escape ends the reset notice at once, without waiting for the poll.
    mesg.keyDown(escape);
    EXPECT_FALSE(mesg.visible());
    EXPECT_FALSE(mesg.TimerProgress.enabled());
    // Closing hands the guest prompt switch back to the device state and the poll timer.
    EXPECT_TRUE(host.popupEnabled);
    EXPECT_TRUE(host.notificationTimer);
    EXPECT_TRUE(host.settingsEnabled);
}

TEST_F(NoticeDialogsTest, SettingProgressDisablesTheSettingsWindowsWhileShown) {
    // Any timer can drive the progress notice. Here the apply timer is passed in, and the settings
    // windows stay disabled until the notice closes.
    mesg.showProgress(catalogue.text(Msg::Mesg_Setting1), mesg.TimerProgressApply);
    EXPECT_FALSE(host.settingsEnabled);
    // 150 ticks still leave the gauge at 99, so the notice never shows completion by itself.
    tick(mesg.TimerProgressApply, 150);
    EXPECT_EQ(mesg.spSkinGauge1.progress(), 99);
    mesg.close();
    EXPECT_TRUE(host.settingsEnabled);
}

// Each mesg2 text is given a translation, and the button set is then checked against texts built
// from those translations.
TEST_F(NoticeDialogsTest, ButtonSetsFollowTheTranslatedTexts) {
    catalogue.set(Msg::Mesg2_Error9, "Keine Verbindung.");
    catalogue.set(Msg::Mesg2_Error15, "LED prüfen.");
    catalogue.set(Msg::Mesg2_Error13, "Bitte aktualisieren.");
    catalogue.set(Msg::Mesg2_Error14, "Jetzt?");
    catalogue.set(Msg::Mesg2_Error27, "Kanal wechseln?");
    catalogue.set(Msg::Mesg2_Success1, "Gespeichert.");
    // A text to show and which button pairs and which check box it should bring up.
    struct Case {
        std::string text;
        bool ok, yesNo, retryClose, doNotShow;
    };
    // Error9 or Error10 joined with the LED line gives Retry/Close. Error13 with Error14, or
    // Error14 alone, gives Yes/No, while Error13 alone gives OK. Error27 also shows the
    // do-not-show box, and Check_Msg2 gives Yes/No. Success1 and unmatched text give OK.
    const std::vector<Case> cases = {
        {"Keine Verbindung.\nLED prüfen.", false, false, true, false},
        {ui::connectionFailureText(catalogue, Msg::Mesg2_Error10), false, false, true, false},
        {"Bitte aktualisieren. Jetzt?", false, true, false, false},
        {"Jetzt?", false, true, false, false},
        {"Bitte aktualisieren.", true, false, false, false},
        {"Kanal wechseln?", false, true, false, true},
        {catalogue.text(Msg::Check_Msg2), false, true, false, false},
        {"Gespeichert.", true, false, false, false},
        // The English text no longer matches a translated entry.
        {"Could not connect to QX-410ZKP.\n" + catalogue.text(Msg::Mesg2_Error15), true, false,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        showMessage(c.text);
        EXPECT_EQ(mesg2.btnOK.visible(), c.ok);
        EXPECT_EQ(mesg2.btnYes.visible(), c.yesNo);
        EXPECT_EQ(mesg2.btnNo.visible(), c.yesNo);
        EXPECT_EQ(mesg2.btnRetry.visible(), c.retryClose);
        EXPECT_EQ(mesg2.btnClose.visible(), c.retryClose);
        EXPECT_EQ(mesg2.CBDonotShow.visible(), c.doNotShow);
        // Closed between cases so each showing is judged on its own text.
        mesg2.close();
    }
}

TEST_F(NoticeDialogsTest, AnswersActOnTheTranslatedMessage) {
    catalogue.set(Msg::Mesg2_Error13, "Bitte aktualisieren.");
    catalogue.set(Msg::Mesg2_Error14, "Jetzt?");
    catalogue.set(Msg::Mesg2_Error18, "Entfernen?");
    catalogue.set(Msg::Mesg2_Error12, "Statische IP.");
    catalogue.set(Msg::FormMesg_Caption, "Hinweis");

    showMessage("Bitte aktualisieren. Jetzt?");
    // No on the update question asks nothing of the host.
    mesg2.btnNo.click();
    EXPECT_TRUE(host.calls.empty());
    showMessage("Bitte aktualisieren. Jetzt?");
    mesg2.btnYes.click();
    // Yes closes the advanced window and the site survey before the reinstall starts, in exactly
    // this order.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"closeAdvancedWindow", "log FormSiteSurvey->Close4",
                                        "closeSiteSurvey", "startReinstall"}));
    host.calls.clear();
    showMessage("Bitte aktualisieren.");
    mesg2.btnOK.click();
    // OK on the update notice alone also reinstalls, but it logs a different close tag.
    EXPECT_TRUE(called("log FormSiteSurvey->Close3"));
    EXPECT_TRUE(called("startReinstall"));
    EXPECT_FALSE(mesg2.visible());
    // After the answer, the caption is the translated FormMesg_Caption.
    EXPECT_EQ(mesg2.caption(), "Hinweis");

    showMessage("Entfernen?");
    mesg2.btnYes.click();
    EXPECT_TRUE(called("deleteSelectedProfile"));

    showMessage("Statische IP.");
    mesg2.btnYes.click();
    // The adapter is switched to DHCP while the busy state is held once. The busy state is
    // released again when the switch returns.
    EXPECT_TRUE(called("switchAdapterToDhcp"));
    EXPECT_EQ(host.busyDuringDhcpSwitch, 1);
    EXPECT_EQ(kit::busyCount(), 0);

    showMessage(catalogue.text(Msg::Check_Msg2));
    mesg2.btnYes.click();
    // Yes on the Check_Msg2 question only records the confirmation.
    EXPECT_TRUE(flags.firmwareUpgradeConfirmed);
}

TEST_F(NoticeDialogsTest, SettingsChangeQuestionOnlyUndoesAHideChoiceOnNo) {
    showMessage(catalogue.text(Msg::Mesg2_Error22));
    host.ssidEditOpen = true;
    // With the SSID edit dialog open, No leaves the hide choice alone.
    mesg2.btnNo.click();
    EXPECT_FALSE(called("restoreHideSsidChoice"));
    showMessage(catalogue.text(Msg::Mesg2_Error22));
    host.ssidEditOpen = false;
    mesg2.btnNo.click();
    EXPECT_TRUE(called("restoreHideSsidChoice"));

    host.calls.clear();
    showMessage(catalogue.text(Msg::Mesg2_Error22));
    mesg2.btnYes.click();
    // Yes sends the private network change between closing the site survey and opening it again.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"closeAdvancedWindow",
                                                    "log FormSiteSurvey->Close6", "closeSiteSurvey",
                                                    "sendPrivateNetworkChange", "openSiteSurvey"}));
}

TEST_F(NoticeDialogsTest, DoNotShowAgainIsWrittenOnlyWhenTicked) {
    // The key must exist before the dialog can store a value under it.
    registry.createKey(platform::RegistryHive::LocalMachine, kKeyPath);
    const std::string question = catalogue.text(Msg::Mesg2_Error27);

    showMessage(question);
    // Yes without ticking the box confirms the connection and writes nothing.
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.connectConfirmed);
    EXPECT_EQ(readDisconnectInfo(), std::nullopt);

    showMessage(question);
    // The box is ticked and then No is clicked: the answer is refused and "1" is stored.
    mesg2.CBDonotShow.click();
    mesg2.btnNo.click();
    EXPECT_FALSE(flags.connectConfirmed);
    EXPECT_EQ(readDisconnectInfo(), "1");

    // The tick stays for the next showing, and the dialog is shown again only for this one.
    showMessage(question);
    EXPECT_TRUE(mesg2.CBDonotShow.checked());
    mesg2.btnYes.click();
    EXPECT_TRUE(flags.connectConfirmed);
}

TEST_F(NoticeDialogsTest, ImportFromTheAdvancedWindowReportsTheResultAfterClosing) {
    // The import question comes from the advanced window, so the profile page is refreshed only
    // after the result is reported.
    flags.importFromAdvancedWindow = true;
    showMessage(catalogue.text(Msg::Mesg2_Error29));
    mesg2.btnYes.click();
    EXPECT_TRUE(called("importProfiles"));
    EXPECT_FALSE(mesg.visible());
    EXPECT_FALSE(called("refreshProfilePage"));

    // The OK click is queued and the loop run, so it is handled after any work the Yes answer left
    // on the loop.
    kit::post([this] { mesg2.btnOK.click(); });
    kit::processMessages();
    EXPECT_EQ(mesg2.LabMsg1.caption(), "Changes has been saved.");
    EXPECT_TRUE(mesg2.ImageOK.visible());
    EXPECT_TRUE(called("refreshProfilePage"));
}

TEST_F(NoticeDialogsTest, RetryCarriesOutThePendingActionOrTheSupervisorCodePrompt) {
    // Retry on a connection failure runs the pending HideSsid action once and closes the dialog.
    showMessage(ui::connectionFailureText(catalogue, Msg::Mesg2_Error9));
    mesg2.btnRetry.click();
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_FALSE(mesg2.visible());

    mesg3.show();
    // Showing the trouble notice closes any open supervisor code dialog.
    EXPECT_TRUE(called("closeSupervisorCodeDialog"));
    // Setting SupervisorCode takes the place of HideSsid, so Retry reopens the code prompt instead
    // of hiding the SSID.
    pending.set(ui::PendingAction::SupervisorCode);
    mesg3.btnRetry.click();
    EXPECT_EQ(hideSsidRuns, 1);
    EXPECT_TRUE(called("log FormAdministration->Show3"));
    EXPECT_TRUE(called("showSupervisorCodeDialog"));
    EXPECT_FALSE(flags.connectionTrouble);
}

TEST_F(NoticeDialogsTest, KindShowsExactlyOneIcon) {
    // Kinds 0 to 4 and one kind outside that range.
    for (int kind : {0, 1, 2, 3, 4, 9}) {
        mesg2.setKind(kind);
        // Each bool counts as 0 or 1, so the sum is the number of icons visible.
        const int shown = mesg2.ImageOK.visible() + mesg2.ImageConfirmation.visible() +
                          mesg2.ImageWarning.visible() + mesg2.ImageError.visible();
        EXPECT_EQ(shown, 1) << kind;
        // The OK icon covers kinds 0 and 1 and every kind above 4; kinds 2 to 4 show one of the
        // other three icons.
        EXPECT_EQ(mesg2.ImageOK.visible(), kind < 2 || kind > 4) << kind;
    }
}

} // namespace
