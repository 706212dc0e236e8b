/*
 * Tests the guest SSID dialog and the guest access code dialog against the scripted HTTP channel
 * of ChannelTest. Each test types into a field, triggers Set by click, button or key, and then
 * checks the request URL, the catalogue keys of the messages shown, what the fake host was told
 * and whether the dialog is still visible. The fakes supply the switch and hidden state read into
 * the request, and record the names or codes reported back. The two dialogs differ after a refused
 * request: the name dialog closes, while the code dialog stays open.
 */
#include "ChannelFixture.h"
#include "advanced/FakeSettingsChangeHost.h"
#include "ui/edits/GuestApprovalEdit.h"
#include "ui/edits/WirelessSettingEditGuest.h"
#include "ui/notices/Mesg2.h"
#include "ui/texts/FormTexts.h"

namespace {

using namespace ui;

// Start of every expected request URL; the query parameters follow it.
const std::string kRequest = "http://router.test/utilityRequest.cgi?";

// Reports the guest switch and hidden state the form reads into its request, and records each SSID
// the form reports as changed.
class FakeGuestNameHost : public FakeSettingsChangeHost<WirelessSettingEditGuestHost> {
  public:
    bool guestEnabled() override { return enabled; }
    bool guestHidden() override { return hidden; }
    void guestNetworkChanged(const channel::GuestNetwork& network) override {
        changed.push_back(network.wl_ssid);
    }

    bool enabled = true;
    bool hidden = false;
    std::vector<std::string> changed;
};

class GuestNameTest : public ChannelTest {
  protected:
    // The current name fills the read-only original-name field. Showing the form makes the focus
    // and visibility checks meaningful.
    GuestNameTest() : form(channel, nameHost) {
        form.setCurrentName("QX-410ZKP-Guest");
        form.show();
    }

    FakeGuestNameHost nameHost;
    TFormWirelessSettingEditGuest form;
};

TEST_F(GuestNameTest, TheNameIsTestedForItsCharactersThenForBeingEmpty) {
    // The non-ASCII name is refused for its characters (Error34) and the empty name for being
    // empty (Error16). Each refusal keeps the dialog open with focus on the new-name field.
    for (const auto& [name, refusal] :
         {std::pair<const char*, const char*>{"Gäste", "Mesg2_Error34"}, {"", "Mesg2_Error16"}}) {
        nameHost.messages.clear();
        form.EdtNewSSID.setText(name);
        form.btnGuestSSIDSetClick();
        EXPECT_EQ(nameHost.messages, std::vector<std::string>{refusal}) << name;
        EXPECT_TRUE(form.EdtNewSSID.focused());
        EXPECT_TRUE(form.visible());
    }
    // Neither refusal reaches the router.
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(GuestNameTest, ANewNameIsSentWithTheSwitchAndHiddenStateAndReported) {
    nameHost.hidden = true;
    EXPECT_EQ(form.EdtOriSSID.text(), "QX-410ZKP-Guest");
    EXPECT_FALSE(form.EdtOriSSID.enabled());
    form.EdtNewSSID.setText("Guest Zone");
    http.queueOk("");
    // The key press sends the request just as the Set button does.
    form.keyDown(13);
    // The space is encoded as %20. The hidden state comes from the host as wl_hidden=1, followed
    // by the switch state.
    EXPECT_EQ(lastUrl(),
              kRequest + "action_mode=set_guest&wl_ssid=Guest%20Zone&wl_hidden=1&wl_enabled=1");
    EXPECT_EQ(nameHost.events, (std::vector<std::string>{"progress", "progress closed"}));
    EXPECT_EQ(nameHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(nameHost.changed, std::vector<std::string>{"Guest Zone"});
    // Success also updates the channel's snapshot of the guest network.
    EXPECT_EQ(channel.snapshot().guestNetwork.wl_ssid, "Guest Zone");
    EXPECT_FALSE(form.visible());
}

// A 503 reply gives the Fail1 error message and reports no name. The dialog closes anyway.
TEST_F(GuestNameTest, ARefusedNameReportsNotSavedAndClosesTheDialog) {
    nameHost.enabled = false;
    form.EdtNewSSID.setText("Guest Zone");
    http.queue(platform::ScriptedHttp::status(503, "Busy"));
    form.btnGuestSSIDSet.click();
    // The host's disabled switch is sent as wl_enabled=0.
    EXPECT_NE(lastUrl().find("&wl_enabled=0"), std::string::npos);
    EXPECT_EQ(nameHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(nameHost.kinds, std::vector<int>{kMessageError});
    EXPECT_TRUE(nameHost.changed.empty());
    EXPECT_FALSE(form.visible());
}

TEST_F(GuestNameTest, EscapeClosesWithoutSending) {
    form.keyDown(27);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(http.requestCount(), 0u);
}

// Records each access code the form reports as saved.
class FakeAccessCodeHost : public FakeSettingsChangeHost<GuestApprovalEditHost> {
  public:
    void accessCodeChanged(const std::string& code) override { codes.push_back(code); }
    std::vector<std::string> codes;
};

class AccessCodeTest : public ChannelTest {
  protected:
    // editCode opens the dialog showing the current code. Later checks find it shown, with focus
    // in the new-code field.
    AccessCodeTest() : form(channel, codeHost) { form.editCode("11112222"); }

    FakeAccessCodeHost codeHost;
    TFormGuestApprovalEdit form;
};

// The empty code gets Error4. Any other code that is not exactly eight ASCII digits gets Error11,
// including a full-width digit and an inner space. Focus returns to the field each time.
TEST_F(AccessCodeTest, OnlyEightDigitsAreSent) {
    // A paste reaches the field past the key filter.
    const std::pair<const char*, const char*> refused[] = {
        {"", "Mesg2_Error4"},           {"1234567", "Mesg2_Error11"},
        {"123456789", "Mesg2_Error11"}, {"1234567a", "Mesg2_Error11"},
        {"12 45678", "Mesg2_Error11"},  {"１2345678", "Mesg2_Error11"},
    };
    for (const auto& [code, refusal] : refused) {
        codeHost.messages.clear();
        form.EdtNewAccessCode.setText(code);
        form.btnAccessCodeSetClick();
        EXPECT_EQ(codeHost.messages, std::vector<std::string>{refusal}) << code;
        EXPECT_TRUE(form.EdtNewAccessCode.focused());
    }
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(form.visible());
}

// No progress events are recorded. The saved code goes to the host, and the dialog closes.
TEST_F(AccessCodeTest, AGoodCodeIsSentWithoutTheProgressNoticeAndShownOnThePage) {
    EXPECT_EQ(form.EdtOriAccessCode.text(), "11112222");
    EXPECT_TRUE(form.EdtNewAccessCode.focused());
    form.EdtNewAccessCode.setText("87654321");
    http.queueOk("");
    form.keyDown(13);
    EXPECT_EQ(lastUrl(), kRequest + "action_mode=set_access_code&access_code=87654321");
    EXPECT_TRUE(codeHost.events.empty());
    EXPECT_EQ(codeHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(codeHost.codes, std::vector<std::string>{"87654321"});
    EXPECT_FALSE(form.visible());
}

// Unlike the name dialog, a 503 reply leaves this dialog open with the typed code kept for another
// try.
TEST_F(AccessCodeTest, ARefusedCodeKeepsTheDialogOpenWithTheTypedCode) {
    form.EdtNewAccessCode.setText("87654321");
    http.queue(platform::ScriptedHttp::status(503, "Busy"));
    form.btnAccessCodeSet.click();
    EXPECT_EQ(codeHost.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_TRUE(codeHost.codes.empty());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.EdtNewAccessCode.text(), "87654321");
}

// The key filter keeps only digits: 'a', '-', '\r' and space are dropped. Backspace still edits,
// and Tab moves focus to the Set button instead of inserting.
TEST_F(AccessCodeTest, OnlyDigitsCanBeTypedAndTabMovesOn) {
    form.EdtNewAccessCode.setText("");
    for (char32_t key : {U'1', U'a', U'2', U'-', U'\r', U' ', U'3'})
        form.EdtNewAccessCode.pressKey(key);
    EXPECT_EQ(form.EdtNewAccessCode.text(), "123");
    form.EdtNewAccessCode.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(form.EdtNewAccessCode.text(), "12");
    form.EdtNewAccessCode.pressKey(U'\t');
    EXPECT_TRUE(form.btnAccessCodeSet.focused());
    form.keyDown(27);
    EXPECT_FALSE(form.visible());
}

// Builds its own channel rather than using the fixture. An empty result from bindFormTexts means
// every text target found a control.
TEST(GuestDialogTexts, EveryTextTargetOfTheDialogsResolvesToADeclaredControl) {
    channel::ChannelSetup setup;
    FakeChannelHost channelHost;
    channel::Channel channel(channelHost, setup);
    FakeGuestNameHost nameHost;
    FakeAccessCodeHost codeHost;
    TFormWirelessSettingEditGuest name(channel, nameHost);
    TFormGuestApprovalEdit code(channel, codeHost);
    ui::ControlTexts texts;
    EXPECT_TRUE(ui::bindFormTexts(texts, name).empty());
    EXPECT_TRUE(ui::bindFormTexts(texts, code).empty());
}

} // namespace
