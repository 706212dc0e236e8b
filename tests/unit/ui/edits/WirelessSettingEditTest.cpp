/*
 * Tests the private network settings dialog. The authentication and encryption lists are mapped to
 * the router codes of a set_private request, and the key and SSID are checked before anything is
 * sent. When the fake host says the router is on USB, Set sends at once under a progress notice
 * and reports the result. Otherwise it first asks the user, and sendConfirmedChange sends without
 * waiting for a reply. On success the host is handed the new PrivateNetwork; a refused request
 * hands it nothing.
 */
#include "ui/edits/WirelessSettingEdit.h"
#include "ChannelFixture.h"
#include "advanced/FakeSettingsChangeHost.h"
#include "ui/notices/Mesg2.h"
#include "ui/texts/FormTexts.h"

namespace {

using namespace ui;

// routerOnUsb picks which of the two send paths Set takes. privateHidden supplies the sent
// wl_hidden value. Each network handed back is kept for inspection.
class FakeEditHost : public FakeSettingsChangeHost<WirelessSettingEditHost> {
  public:
    bool routerOnUsb() override { return onUsb; }
    bool privateHidden() override { return hidden; }
    void askToContinueDisconnecting() override { events.push_back("asked"); }
    void privateNetworkChanged(const channel::PrivateNetwork& network) override {
        changed.push_back(network);
    }

    bool onUsb = true;
    bool hidden = false;
    std::vector<channel::PrivateNetwork> changed;
};

// Start of every expected request URL; the SSID and security fields follow it.
const std::string kSetPrivate = "http://router.test/utilityRequest.cgi?action_mode=set_private";

class WirelessSettingEditTest : public ChannelTest {
  protected:
    // Without a security choice, Set refuses (see the last tests), so each test calls choose
    // before expecting a request.
    WirelessSettingEditTest() : form(channel, editHost) {
        form.setCurrentSsid("QX-410ZKP");
        form.show();
    }

    // The user's choices in the two lists and the key typed.
    void choose(int authen, int encrypt, const std::string& key) {
        form.cbAuthen.select(authen);
        form.cbEncrypt.select(encrypt);
        form.EdtNewPassword.setText(key);
    }

    FakeEditHost editHost;
    TFormWirelessSettingEdit form;
};

// sent is the tail of the URL that follows wl_hidden=0.
struct SecurityRow {
    int authen;
    int encrypt;
    std::vector<std::string> encryptItems;
    int keyLimit; // 0: key field disabled
    bool keyIndexEnabled;
    const char* key;
    const char* sent; // after wl_hidden=0
};

// List positions map to router codes: authentication positions 0 to 4 send 1, 0, 3, 2 and 6, and
// the encryption items send None 0, WEP-64 1, WEP-128 2, AES 4, TKIP 3 and TKIP+AES 5. WEP sends
// key index 1 and everything else sends 0. For example, Shared Key with WEP-128bits ends
// "&wl_auth=0&wl_encrypt=2&wl_key=abcdefghijklm&wl_keyIndex=1".
const SecurityRow kSecurityTable[] = {
    {0,
     0,
     {"None", "WEP-64bits", "WEP-128bits"},
     0,
     false,
     "",
     "&wl_auth=1&wl_encrypt=0&wl_key=&wl_keyIndex=0"},
    {0,
     1,
     {"None", "WEP-64bits", "WEP-128bits"},
     10,
     true,
     "abcde",
     "&wl_auth=1&wl_encrypt=1&wl_key=abcde&wl_keyIndex=1"},
    {0,
     2,
     {"None", "WEP-64bits", "WEP-128bits"},
     26,
     true,
     "0123456789abc",
     "&wl_auth=1&wl_encrypt=2&wl_key=0123456789abc&wl_keyIndex=1"},
    {1,
     0,
     {"WEP-64bits", "WEP-128bits"},
     10,
     true,
     "0123456789",
     "&wl_auth=0&wl_encrypt=1&wl_key=0123456789&wl_keyIndex=1"},
    {1,
     1,
     {"WEP-64bits", "WEP-128bits"},
     26,
     true,
     "abcdefghijklm",
     "&wl_auth=0&wl_encrypt=2&wl_key=abcdefghijklm&wl_keyIndex=1"},
    {2,
     0,
     {"AES"},
     64,
     false,
     "passphrase1",
     "&wl_auth=3&wl_encrypt=4&wl_key=passphrase1&wl_keyIndex=0"},
    {3,
     0,
     {"AES"},
     64,
     false,
     "passphrase1",
     "&wl_auth=2&wl_encrypt=4&wl_key=passphrase1&wl_keyIndex=0"},
    {4,
     0,
     {"AES", "TKIP", "TKIP+AES"},
     64,
     false,
     "passphrase1",
     "&wl_auth=6&wl_encrypt=4&wl_key=passphrase1&wl_keyIndex=0"},
    {4,
     1,
     {"AES", "TKIP", "TKIP+AES"},
     64,
     false,
     "passphrase1",
     "&wl_auth=6&wl_encrypt=3&wl_key=passphrase1&wl_keyIndex=0"},
    {4,
     2,
     {"AES", "TKIP", "TKIP+AES"},
     64,
     false,
     "passphrase1",
     "&wl_auth=6&wl_encrypt=5&wl_key=passphrase1&wl_keyIndex=0"},
};

TEST_F(WirelessSettingEditTest, EachSecurityChoiceSetsTheKeyFieldAndIsSentAsTheRouterCodes) {
    for (const SecurityRow& row : kSecurityTable) {
        SCOPED_TRACE(std::to_string(row.authen) + "/" + std::to_string(row.encrypt));
        // Each accepted row closes the form, so it is shown again. Selecting an authentication
        // resets the encryption choice to position 0.
        form.show();
        form.cbAuthen.select(row.authen);
        EXPECT_EQ(form.cbEncrypt.items(), row.encryptItems);
        EXPECT_EQ(form.cbEncrypt.itemIndex(), 0);
        choose(row.authen, row.encrypt, row.key);
        EXPECT_EQ(form.EdtNewPassword.enabled(), row.keyLimit != 0);
        if (row.keyLimit) {
            EXPECT_EQ(form.EdtNewPassword.maxLength(), row.keyLimit);
        }
        EXPECT_EQ(form.cbKeyIndex.enabled(), row.keyIndexEnabled);

        // Clearing earlier requests makes lastUrl belong to this row.
        http.clearRequests();
        http.queueOk("");
        form.EdtNewSSID.setText("Home&Net");
        form.btnSSIDSetClick();
        EXPECT_EQ(lastUrl(), kSetPrivate + "&wl_ssid=Home%26Net&wl_hidden=0" + row.sent);
        // The host sees the change only after a successful send.
        ASSERT_FALSE(editHost.changed.empty());
        // The typed key always reaches the WPA key, which the computer's profile may use.
        EXPECT_EQ(editHost.changed.back().wpaKey, row.key);
        EXPECT_FALSE(form.visible());
    }
}

// On USB the hidden state is sent as wl_hidden=1, and success is shown as information after the
// progress notice closes. The form ends neither visible nor open.
TEST_F(WirelessSettingEditTest, AChangeOnUsbIsSentUnderTheProgressNoticeAndReported) {
    editHost.hidden = true;
    choose(3, 0, "passphrase1");
    form.EdtNewSSID.setText("Home&Net");
    http.queueOk("");
    form.keyDown(13);
    EXPECT_EQ(lastUrl(), kSetPrivate + "&wl_ssid=Home%26Net&wl_hidden=1&wl_auth=2&wl_encrypt=4"
                                       "&wl_key=passphrase1&wl_keyIndex=0");
    EXPECT_EQ(editHost.events, (std::vector<std::string>{"progress", "progress closed"}));
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(editHost.kinds, std::vector<int>{kMessageInformation});
    ASSERT_EQ(editHost.changed.size(), 1u);
    EXPECT_EQ(editHost.changed[0].wl_ssid, "Home&Net");
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.open());
}

// A 503 reply gives Fail1 as an error and hands nothing to the host. The dialog closes anyway.
TEST_F(WirelessSettingEditTest, ARefusedChangeReportsNotSavedAndHandsNothingToTheComputer) {
    choose(3, 0, "passphrase1");
    http.queue(platform::ScriptedHttp::status(503, "Busy"));
    form.btnSSIDSet.click();
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(editHost.kinds, std::vector<int>{kMessageError});
    EXPECT_TRUE(editHost.changed.empty());
    EXPECT_FALSE(form.visible());
}

// refusal names the message key, or is empty when the key is accepted.
struct KeyRow {
    int authen;
    int encrypt;
    std::string key;
    const char* refusal; // "" when accepted
};

// WEP keys are tested only by length: 5 or 10 characters for WEP-64 and 13 or 26 for WEP-128, so 6
// gives Error6 and 12 gives Error7. Shared Key refuses an empty key. The other methods need at
// least 8 characters (Error8). A 64-character key is refused for its 'g'. Each refusal keeps the
// dialog open with focus on the key field.
TEST_F(WirelessSettingEditTest, KeysAreTestedByLengthAndA64CharacterKeyByItsCharacters) {
    const std::string hex64 = std::string(60, 'a') + "F0*9";
    const KeyRow rows[] = {
        {0, 0, "", ""},
        {0, 1, "abcde", ""},
        {0, 1, "zzzzzzzzzz", ""}, // only the length of a WEP key is tested
        {0, 1, "abcdef", "Mesg2_Error6"},
        {1, 0, "", "Mesg2_Error6"},
        {0, 2, "abcdefghijklm", ""},
        {1, 1, std::string(26, 'q'), ""},
        {1, 1, std::string(12, 'q'), "Mesg2_Error7"},
        {2, 0, "1234567", "Mesg2_Error8"},
        {3, 0, "12345678", ""},
        {4, 2, std::string(63, '%'), ""},
        {4, 0, hex64, ""},
        {3, 0, std::string(63, 'a') + "g", "Mesg2_Error8"},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.key);
        editHost.messages.clear();
        http.clearRequests();
        http.queueOk("");
        // Re-shown because an accepted row closes the form. Accepted rows rely on the fixture's
        // default of being on USB for their one request.
        form.show();
        choose(row.authen, row.encrypt, row.key);
        form.btnSSIDSetClick();
        if (*row.refusal) {
            EXPECT_EQ(editHost.messages, std::vector<std::string>{row.refusal});
            EXPECT_EQ(http.requestCount(), 0u);
            EXPECT_TRUE(form.visible());
            EXPECT_TRUE(form.EdtNewPassword.focused());
        } else {
            EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Success1"});
            EXPECT_EQ(http.requestCount(), 1u);
        }
    }
}

// The SSID's characters are checked before emptiness, and both before the key: three spaces pass
// as a name, so the short key is refused next.
TEST_F(WirelessSettingEditTest, TheSsidIsTestedForItsCharactersBeforeItIsEmptyAndBeforeTheKey) {
    const struct {
        const char* ssid;
        const char* refusal;
    } rows[] = {
        {"Café", "Mesg2_Error34"},
        {"", "Mesg2_Error1"},
        {"   ", "Mesg2_Error8"}, // spaces are a name; the short key is refused next
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ssid);
        editHost.messages.clear();
        choose(3, 0, "short");
        form.EdtNewSSID.setText(row.ssid);
        form.btnSSIDSetClick();
        EXPECT_EQ(editHost.messages, std::vector<std::string>{row.refusal});
    }
    // The last refusal was the key's, so focus sits on the key field. An empty SSID then moves
    // focus to the SSID field.
    EXPECT_TRUE(form.EdtNewPassword.focused());
    form.EdtNewSSID.setText("");
    form.btnSSIDSetClick();
    EXPECT_TRUE(form.EdtNewSSID.focused());
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(WirelessSettingEditTest, AwayFromUsbSetAsksFirstAndYesSendsWithoutWaitingForTheRouter) {
    // Away from USB, Set records a progress-closed event and then the question. Nothing is sent,
    // and the dialog stays visible and open for the answer.
    editHost.onUsb = false;
    choose(3, 0, "passphrase1");
    form.EdtNewSSID.setText("Home&Net");
    form.btnSSIDSetClick();
    EXPECT_EQ(editHost.events, (std::vector<std::string>{"progress closed", "asked"}));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.open());

    // The link goes down while the router applies the change: no reply comes.
    form.sendConfirmedChange();
    // No reply is queued, yet the change is handed to the host and no message is shown.
    EXPECT_EQ(lastUrl(), kSetPrivate + "&wl_ssid=Home%26Net&wl_hidden=0&wl_auth=2&wl_encrypt=4"
                                       "&wl_key=passphrase1&wl_keyIndex=0");
    ASSERT_EQ(editHost.changed.size(), 1u);
    EXPECT_EQ(editHost.changed[0].wpaKey, "passphrase1");
    EXPECT_TRUE(editHost.messages.empty());
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.open());
}

// Printable ASCII is kept, while '\r', 127 and 1 are dropped. Tab inserts nothing and moves focus
// to the authentication list.
TEST_F(WirelessSettingEditTest, TheSsidFieldTakesPrintableCharactersAndTabMovesOn) {
    form.EdtNewSSID.setText("");
    form.EdtNewSSID.setFocus();
    for (char32_t key : {U'a', U'.', U' ', U'\r', char32_t(127), char32_t(1), U'~'})
        form.EdtNewSSID.pressKey(key);
    EXPECT_EQ(form.EdtNewSSID.text(), "a. ~");
    form.EdtNewSSID.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(form.EdtNewSSID.text(), "a. ");
    form.EdtNewSSID.pressKey(U'\t');
    EXPECT_EQ(form.EdtNewSSID.text(), "a. ");
    EXPECT_TRUE(form.cbAuthen.focused());
}

// The private network was never read: no security is chosen, and Set says so and sends nothing.
TEST_F(WirelessSettingEditTest, SetWithoutTheRoutersSecurityRefusesAndSendsNothing) {
    form.EdtNewSSID.setText("Home");
    form.btnSSIDSet.click();
    EXPECT_EQ(editHost.messages, std::vector<std::string>{"Mesg2_Error9"});
    EXPECT_EQ(http.requestCount(), 0u);
    // The dialog stays open so a security choice can still be made.
    EXPECT_TRUE(form.visible());
}

TEST_F(WirelessSettingEditTest, EscapeClosesWithoutSending) {
    choose(3, 0, "passphrase1");
    // Escape closes the dialog without a request, leaving it neither visible nor open.
    form.keyDown(27);
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.open());
    EXPECT_EQ(http.requestCount(), 0u);
}

// An empty result from bindFormTexts means every text target found a control.
TEST_F(WirelessSettingEditTest, EveryTextTargetOfTheDialogResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    EXPECT_TRUE(ui::bindFormTexts(texts, form).empty());
}

} // namespace
