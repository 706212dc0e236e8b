/*
 * Tests the profile edit dialog in its two modes. List mode, through askForProfile, runs the
 * dialog modally and returns the typed profile, or nothing when cancelled, without sending a
 * request. Modify mode, through prepareModify then showKeepingSsid, sends modify_wlprofile and,
 * only after that succeeds, wlc_connect. The fixture's ask helper plays the user inside the
 * headless modal hook. Other tests cover how the authentication choice rebuilds the encryption
 * list and key limits, and how the twin plain and hidden key fields stay in step.
 */
#include "ui/edits/WirelessProfileEdit.h"
#include "ChannelFixture.h"
#include "edits/FakeProfileEditHost.h"
#include "ui/notices/Mesg2.h"
#include "ui/texts/FormTexts.h"

#include <functional>

namespace {

using namespace ui;

// Start of every expected request URL.
const std::string kUrl = "http://router.test/utilityRequest.cgi?";

class WirelessProfileEditTest : public ChannelTest {
  protected:
    WirelessProfileEditTest() : form(channel, editHost) {}

    // Opens the dialog in list mode; `play` acts as the user while it is open, and the dialog
    // is cancelled if it is still open afterwards.
    std::optional<channel::Profile> ask(const std::optional<channel::Profile>& current,
                                        std::vector<std::string> others,
                                        const std::function<void()>& play) {
        // The hook runs once the modal loop starts. Cancelling a dialog the script left open lets
        // askForProfile return, so the test cannot hang.
        kit::headless().onModal = [&](kit::Form&) {
            play();
            if (form.modalResult() == kit::mrNone) form.btnCancelClick();
        };
        // Returns the profile on OK and an empty optional on cancel.
        return form.askForProfile(current, std::move(others));
    }

    // Authentication must be selected first because it rebuilds the encryption list that the
    // second index refers to.
    void choose(int authen, int encrypt) {
        form.cbAuthen.select(authen);
        form.cbEncrypt.select(encrypt);
    }

    FakeProfileEditHost editHost;
    TFormWirelessProfileEdit form;
};

// keyLimit is checked on both key fields. keyIndexEnabled is true only for WEP choices.
struct FieldRow {
    int authen;
    int encrypt;
    std::vector<std::string> encryptItems;
    int keyLimit; // 0: key fields disabled
    bool keyIndexEnabled;
};

// Open System offers None and both WEP sizes, while Shared Key offers only WEP. Positions 2 and 3
// offer AES and TKIP. WEP-64 allows 10 characters, WEP-128 allows 26 and the AES/TKIP methods
// allow 64.
TEST_F(WirelessProfileEditTest, EachMethodOffersItsEncryptionTypesAndSetsTheKeyFields) {
    const FieldRow rows[] = {
        {0, 0, {"None", "WEP-64bits", "WEP-128bits"}, 0, false},
        {0, 1, {"None", "WEP-64bits", "WEP-128bits"}, 10, true},
        {0, 2, {"None", "WEP-64bits", "WEP-128bits"}, 26, true},
        {1, 0, {"WEP-64bits", "WEP-128bits"}, 10, true},
        {1, 1, {"WEP-64bits", "WEP-128bits"}, 26, true},
        {2, 0, {"AES", "TKIP"}, 64, false},
        {3, 1, {"AES", "TKIP"}, 64, false},
    };
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.authen) + "/" + std::to_string(row.encrypt));
        choose(row.authen, row.encrypt);
        EXPECT_EQ(form.cbEncrypt.items(), row.encryptItems);
        for (kit::Edit* field : {&form.EdtNewPassword, &form.PasswordEdtNewPassword}) {
            EXPECT_EQ(field->enabled(), row.keyLimit != 0);
            if (row.keyLimit) {
                EXPECT_EQ(field->maxLength(), row.keyLimit);
            }
        }
        EXPECT_EQ(form.cbKeyIndex.enabled(), row.keyIndexEnabled);
    }
}

// The position is kept, not the name. Shared Key's position 1 is WEP-128bits, but switching back
// to Open System lands on position 1, WEP-64bits, with its 10-character limit.
TEST_F(WirelessProfileEditTest, AnotherMethodKeepsTheEncryptionPositionItOffers) {
    choose(0, 2); // Open System, WEP-128bits
    form.cbAuthen.select(1);
    EXPECT_EQ(form.cbEncrypt.text(), "WEP-64bits") << "position 2 is past Shared Key's list";
    form.cbEncrypt.select(1);
    form.cbAuthen.select(0);
    EXPECT_EQ(form.cbEncrypt.text(), "WEP-64bits");
    EXPECT_EQ(form.EdtNewPassword.maxLength(), 10);
}

// The radio button toggles which twin is visible. Moving focus off the hidden field copies its
// text into EdtNewPassword, so the plain field already holds "secret99" when it reappears.
TEST_F(WirelessProfileEditTest, HideCharactersShowsOneKeyFieldAndLeavingOneCopiesIt) {
    form.show();
    choose(2, 0);
    form.RBHideChar.click();
    EXPECT_TRUE(form.PasswordEdtNewPassword.visible());
    EXPECT_FALSE(form.EdtNewPassword.visible());
    form.PasswordEdtNewPassword.setFocus();
    form.PasswordEdtNewPassword.typeText("secret99");
    form.btnOK.setFocus();
    EXPECT_EQ(form.EdtNewPassword.text(), "secret99");
    form.RBHideChar.click();
    EXPECT_TRUE(form.EdtNewPassword.visible());
    EXPECT_FALSE(form.PasswordEdtNewPassword.visible());
}

// focus names the control holding focus after a refusal.
struct OkRow {
    const char* ssid;
    int authen;
    int encrypt;
    bool hide;
    std::string key;
    const char* refusal; // "" when accepted
    const char* focus;
};

// The rows trace the order of checks. "Café" is refused for its characters before the short key is
// looked at. "Home" matches a name in the others list but is first refused for its short key, and
// only with a long enough key gets the duplicate error Error20, with focus back on the SSID. A key
// typed only into the hidden field is still returned, so OK reads the visible field.
TEST_F(WirelessProfileEditTest, OkChecksTheSsidThenTheKeyThenDuplicatesAndKeepsTheDialogOpen) {
    const std::string hex64 = std::string(62, 'a') + "F*";
    const OkRow rows[] = {
        {"Café", 2, 0, false, "short", "Mesg2_Error34", "EdtNewSSID"},
        {"", 2, 0, false, "short", "Mesg2_Error1", "EdtNewSSID"},
        {"Net", 0, 1, false, "abcdef", "Mesg2_Error6", "EdtNewPassword"},
        {"Net", 1, 0, true, "abc", "Mesg2_Error6", "PasswordEdtNewPassword"},
        {"Net", 0, 2, false, std::string(12, 'q'), "Mesg2_Error7", "EdtNewPassword"},
        {"Net", 3, 0, true, "1234567", "Mesg2_Error8", "PasswordEdtNewPassword"},
        {"Net", 2, 1, false, std::string(63, 'a') + "g", "Mesg2_Error8", "EdtNewPassword"},
        {"Home", 2, 0, false, "short", "Mesg2_Error8", "EdtNewPassword"},
        {"Home", 2, 0, false, "longenough", "Mesg2_Error20", "EdtNewSSID"},
        {"Net", 0, 0, false, "", "", ""},
        {"Net", 1, 1, false, std::string(26, 'q'), "", ""},
        {"Net", 3, 0, true, hex64, "", ""},
    };
    for (const OkRow& row : rows) {
        SCOPED_TRACE(std::string(row.ssid) + " " + row.key);
        editHost.messages.clear();
        editHost.kinds.clear();
        // Captured inside the script because ask cancels the dialog before returning.
        bool stillOpen = false;
        std::string focused;
        const auto typed = ask(std::nullopt, {"Home", "Work"}, [&] {
            form.EdtNewSSID.setText(row.ssid);
            choose(row.authen, row.encrypt);
            form.RBHideChar.setChecked(row.hide);
            // Typed into the visible field only, its twin not yet updated.
            (row.hide ? form.PasswordEdtNewPassword : form.EdtNewPassword).setText(row.key);
            form.btnOKClick();
            // A refusal must leave the dialog visible with no modal result set.
            stillOpen = form.visible() && form.modalResult() == kit::mrNone;
            if (form.focusedControl()) focused = form.focusedControl()->name();
        });
        if (*row.refusal) {
            EXPECT_EQ(editHost.messages, std::vector<std::string>{row.refusal});
            EXPECT_EQ(editHost.kinds, std::vector<int>{kMessageError});
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(focused, row.focus);
            // The refused dialog was then cancelled by ask, so nothing is returned.
            EXPECT_FALSE(typed);
        } else {
            EXPECT_TRUE(editHost.messages.empty());
            ASSERT_TRUE(typed);
            EXPECT_EQ(typed->ssid, row.ssid);
            EXPECT_EQ(typed->key, row.key);
        }
    }
    EXPECT_EQ(http.requestCount(), 0u) << "list mode sends nothing";
}

TEST_F(WirelessProfileEditTest, EditingAProfileShowsItsCodesAndReturnsTheTypedOne) {
    // Stored codes are the router's codes, not list positions: auth 0 shows as Shared Key, encrypt
    // 2 as WEP-128bits and key index 3 as "3". A stored key opens with Hide Characters checked,
    // shown in the hidden field.
    channel::Profile stored{"Caf&Bar", 0, 2, "abcdefghijklm", 3, 0};
    const auto typed = ask(stored, {"Home"}, [&] {
        EXPECT_EQ(form.EdtNewSSID.text(), "Caf&Bar") << "the SSID shows as typed";
        EXPECT_EQ(form.cbAuthen.text(), "Shared Key");
        EXPECT_EQ(form.cbEncrypt.text(), "WEP-128bits");
        EXPECT_EQ(form.PasswordEdtNewPassword.text(), "abcdefghijklm");
        EXPECT_TRUE(form.RBHideChar.checked());
        EXPECT_EQ(form.cbKeyIndex.text(), "3");
        form.cbKeyIndex.select(1);
        // Return accepts, just as OK does.
        form.keyDown(kit::kKeyReturn);
    });
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->ssid, "Caf&Bar");
    EXPECT_EQ(typed->auth, 0);
    EXPECT_EQ(typed->encrypt, 2);
    // Selecting position 1 of the key index list returns index 2.
    EXPECT_EQ(typed->defaultKeyIndex, 2);
    // The returned profile has manual set to 1, although the stored one had 0.
    EXPECT_EQ(typed->manual, 1);

    // A code the dialog does not offer opens as Open System without encryption; Escape cancels.
    const auto cancelled = ask(channel::Profile{"Corp", 8, 4, "", 9, 0}, {}, [&] {
        EXPECT_EQ(form.cbAuthen.text(), "Open System");
        EXPECT_EQ(form.cbEncrypt.text(), "None");
        // The unoffered key index 9 falls back to "1".
        EXPECT_EQ(form.cbKeyIndex.text(), "1");
        form.keyDown(kit::kKeyEscape);
    });
    EXPECT_FALSE(cancelled);
}

TEST_F(WirelessProfileEditTest, ModifyModeSendsTheProfileThenJoinsTheNetwork) {
    // Stored codes 3/3 open as WPA-Personal with TKIP, with the SSID locked and the key hidden.
    form.prepareModify(channel::NetworkKey{"Caf&Bar", 3, 3, "oldpassword", 0});
    form.showKeepingSsid();
    EXPECT_FALSE(form.EdtNewSSID.enabled());
    EXPECT_EQ(form.cbAuthen.text(), "WPA-Personal");
    EXPECT_EQ(form.cbEncrypt.text(), "TKIP");
    EXPECT_TRUE(form.RBHideChar.checked());
    // List position 3 with AES is sent as wl_auth=2&wl_encrypt=4. Both requests carry the same
    // fields, with '&' in the SSID encoded as %26.
    form.cbAuthen.select(3);
    form.cbEncrypt.select(0);
    form.PasswordEdtNewPassword.setText("newpassword");
    http.queueOk("");
    http.queueOk("");
    form.btnOKClick();

    const auto requests = http.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(commandText(requests[0]),
              kUrl + "action_mode=modify_wlprofile&wl_ssid=Caf%26Bar&wl_auth=2"
                     "&wl_encrypt=4&wl_key=newpassword&wl_keyIndex=0");
    EXPECT_EQ(commandText(requests[1]), kUrl + "action_mode=wlc_connect&wl_ssid=Caf%26Bar&wl_auth=2"
                                               "&wl_encrypt=4&wl_key=newpassword&wl_keyIndex=0");
    // The profile list is reported changed inside the progress notice, and the connecting notice
    // opens only after the notice closes.
    EXPECT_EQ(editHost.events, (std::vector<std::string>{"progress", "profiles changed",
                                                         "progress closed", "connecting Caf&Bar"}));
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_FALSE(form.visible());
}

// The stored key index 2 is ignored: the modify request sends 0 and the join sends 1. When the
// join's reply is a 503, the connecting notice closes before the failure is shown.
TEST_F(WirelessProfileEditTest, AWepModifyJoinsWithKeyIndexOneAndAFailedJoinIsReported) {
    form.prepareModify(channel::NetworkKey{"Cafe", 1, 1, "abcde", 2});
    form.showKeepingSsid();
    http.queueOk("");
    http.queue(platform::ScriptedHttp::status(503, "Busy"));
    form.btnOKClick();
    const auto requests = http.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(commandText(requests[0]), kUrl + "action_mode=modify_wlprofile&wl_ssid=Cafe&wl_auth=1"
                                               "&wl_encrypt=1&wl_key=abcde&wl_keyIndex=0");
    EXPECT_EQ(commandText(requests[1]), kUrl + "action_mode=wlc_connect&wl_ssid=Cafe&wl_auth=1"
                                               "&wl_encrypt=1&wl_key=abcde&wl_keyIndex=1");
    EXPECT_EQ(editHost.events.back(), "could not connect to Cafe");
    EXPECT_EQ(editHost.events[editHost.events.size() - 2], "connecting closed");
}

// A refused modify stops after one request with Fail1 as an error. No join is tried, and the
// dialog still closes.
TEST_F(WirelessProfileEditTest, ARefusedModifyReportsNotSavedAndDoesNotJoin) {
    form.prepareModify(channel::NetworkKey{"Cafe", 1, 0, "", 0});
    form.showKeepingSsid();
    http.queue(platform::ScriptedHttp::status(503, "Busy"));
    form.btnOKClick();
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(editHost.kinds, std::vector<int>{kMessageError});
    EXPECT_EQ(editHost.events, (std::vector<std::string>{"progress", "progress closed"}));
    EXPECT_FALSE(form.visible());
}

// An empty result from bindFormTexts means every text target found a control.
TEST_F(WirelessProfileEditTest, EveryTextTargetOfTheDialogResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    EXPECT_TRUE(ui::bindFormTexts(texts, form).empty());
}

} // namespace
