/*
 * Drives the network key prompt headlessly. A fake host records each connect request and each
 * request for the stored profiles, and the fixture types a key into whichever key field is showing
 * and presses OK. The tests check that the auth and encrypt codes given to ask set the key length
 * limit, the choosers and the height. They also check which key lengths are accepted and which
 * encrypt code is sent, how a rejected key resets the fields, and that Return, Escape and Cancel
 * end the prompt.
 */
#include "ui/survey/ConnectKey.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "kit/VirtualTime.h"
#include "ui/texts/FormTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::TFormConnectKey;

// Stands in for the host the prompt reports to. It needs the prompt set before any connect, so it
// can record whether the prompt was already hidden when the request arrived.
class FakeConnectKeyHost : public ui::ConnectKeyHost {
  public:
    void connectWithKey(const channel::NetworkKey& request) override {
        requests.push_back(request);
        promptVisibleWhenConnecting = prompt->visible();
    }
    void retryStoredProfiles() override { ++retries; }

    const kit::Form* prompt = nullptr;
    std::vector<channel::NetworkKey> requests;
    bool promptVisibleWhenConnecting = true;
    int retries = 0;
};

// The host is declared before the form, so it exists when the form is built with it. The
// constructor then gives the host the form.
class ConnectKeyTest : public ::testing::Test {
  protected:
    ConnectKeyTest() { host.prompt = &form; }
    // Resets the headless backend so windows from one test do not carry into the next.
    ~ConnectKeyTest() override { kit::headless().reset(); }

    // The request carries the network name, the auth and encrypt codes under test, an empty key
    // and key index 0.
    void ask(uint8_t auth, uint8_t encrypt) { form.ask({"Cafe & Bar", auth, encrypt, "", 0}); }
    // The user types the key into the field shown and presses OK.
    void enter(const std::string& key) {
        // Uses the field the user sees: the masked one while RBHideChar is checked, the plain one
        // otherwise.
        kit::Edit& field =
            form.RBHideChar.checked() ? form.PasswordEdtConnectKey : form.EdtConnectKey;
        field.typeText(key);
        form.btnConnectKeyOK.click();
    }

    kit::testing::VirtualTime time;
    ui::MessageCatalogue catalogue;
    FakeConnectKeyHost host;
    TFormConnectKey form{host, catalogue};
};

// One row per auth and encrypt pair. It holds the length limit both key fields must have, the type
// chooser's caption and entries, whether the key index chooser shows, and the client height.
struct ChooserCase {
    uint8_t auth;
    uint8_t encrypt;
    int maxLength;
    const char* typeLabel; // empty: no type chooser
    std::vector<std::string> types;
    bool keyIndex;
    int height;
};

// From the table, encrypt 1 limits the key to 10 characters, 2 and 6 limit it to 26, and 3, 4 and
// 5 to 64. A visible chooser row makes the height 102 instead of 86. Closing first lets each ask
// start from a fresh prompt.
TEST_F(ConnectKeyTest, ShowingSetsTheMaximumLengthTheChoosersAndTheHeight) {
    const ChooserCase cases[] = {
        {1, 1, 10, "", {}, false, 86},
        {0, 2, 26, "", {}, false, 86},
        {4, 6, 26, "Encryption Type:", {"Open System", "Shared Key"}, true, 102},
        {7, 1, 10, "Encryption Type:", {"Open System", "Shared Key"}, true, 102},
        {6, 4, 64, "Security Type:", {"AES", "TKIP"}, false, 102},
        {3, 3, 64, "", {}, false, 86},
        {2, 5, 64, "", {}, false, 86},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "auth " << int(c.auth) << " encrypt " << int(c.encrypt));
        form.close();
        ask(c.auth, c.encrypt);
        EXPECT_EQ(form.EdtConnectKey.maxLength(), c.maxLength);
        EXPECT_EQ(form.PasswordEdtConnectKey.maxLength(), c.maxLength);
        const bool typeShown = *c.typeLabel != '\0';
        EXPECT_EQ(form.LabType.visible(), typeShown);
        EXPECT_EQ(form.cbType.visible(), typeShown);
        if (typeShown) {
            EXPECT_EQ(form.LabType.caption(), c.typeLabel);
            EXPECT_EQ(form.cbType.items(), c.types);
            EXPECT_EQ(form.cbType.itemIndex(), 0);
        }
        EXPECT_EQ(form.LabKeyIndex.visible(), c.keyIndex);
        EXPECT_EQ(form.cbKeyIndex.visible(), c.keyIndex);
        if (c.keyIndex) {
            EXPECT_EQ(form.cbKeyIndex.text(), "1");
        }
        EXPECT_EQ(form.clientSize().height, c.height);
        EXPECT_TRUE(form.EdtConnectKey.showing());
        EXPECT_FALSE(form.PasswordEdtConnectKey.showing());
        EXPECT_TRUE(form.EdtConnectKey.focused());
        EXPECT_FALSE(form.LabConnectKeyMsg2.visible());
    }
}

struct LengthCase {
    uint8_t encrypt;
    int length;
    bool accepted;
    uint8_t sentEncrypt;
};

// Encrypt 1 takes 5 or 10 characters and 2 takes 13 or 26. Encrypt 6 takes either pair and sends 1
// for 5 or 10 and 2 for 13 or 26. Codes 3, 4 and 5 are tried at 8, 63 and 64. A rejected key sends
// nothing and leaves the prompt open with the error line.
TEST_F(ConnectKeyTest, OkAcceptsTheKeyLengthsOfTheEncryptionAndSettlesTheWepSize) {
    const LengthCase cases[] = {
        {1, 5, true, 1},  {1, 10, true, 1}, {1, 6, false, 0},  {1, 8, false, 0}, {2, 13, true, 2},
        {2, 26, true, 2}, {2, 5, false, 0}, {2, 14, false, 0}, {6, 5, true, 1},  {6, 10, true, 1},
        {6, 13, true, 2}, {6, 26, true, 2}, {6, 8, false, 0},  {6, 0, false, 0}, {3, 8, true, 3},
        {4, 63, true, 4}, {5, 64, true, 5}, {4, 7, false, 0},  {5, 0, false, 0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "encrypt " << int(c.encrypt) << " length " << c.length);
        host.requests.clear();
        form.close();
        ask(1, c.encrypt);
        const std::string key(static_cast<size_t>(c.length), 'k');
        enter(key);
        ASSERT_EQ(host.requests.size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(form.visible(), !c.accepted);
        EXPECT_EQ(form.LabConnectKeyMsg2.visible(), !c.accepted);
        if (!c.accepted) continue;
        const channel::NetworkKey& sent = host.requests.front();
        EXPECT_EQ(sent.encrypt, c.sentEncrypt);
        EXPECT_EQ(sent.key, key);
        EXPECT_EQ(sent.ssid, "Cafe & Bar");
        EXPECT_EQ(sent.auth, 1);
        // The prompt must already be hidden when the host is asked to connect.
        EXPECT_FALSE(host.promptVisibleWhenConnecting);
    }
}

// A 5-character key is rejected for encrypt 2. The prompt then turns the hide switch off, empties
// both fields and focuses the plain one.
TEST_F(ConnectKeyTest, ABadLengthWithHiddenCharactersEmptiesBothFieldsAndShowsThePlainOne) {
    ask(1, 2);
    form.RBHideChar.setChecked(true);
    EXPECT_TRUE(form.PasswordEdtConnectKey.showing());
    EXPECT_FALSE(form.EdtConnectKey.showing());
    form.PasswordEdtConnectKey.setFocus();
    enter("short");

    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.LabConnectKeyMsg2.visible());
    EXPECT_FALSE(form.RBHideChar.checked());
    EXPECT_TRUE(form.EdtConnectKey.showing());
    EXPECT_FALSE(form.PasswordEdtConnectKey.showing());
    EXPECT_EQ(form.EdtConnectKey.text(), "");
    EXPECT_EQ(form.PasswordEdtConnectKey.text(), "");
    EXPECT_TRUE(form.EdtConnectKey.focused());

    // Any key press hides the error line again.
    form.EdtConnectKey.typeText("a");
    EXPECT_FALSE(form.LabConnectKeyMsg2.visible());
}

// Seven characters is too short for encrypt 3, but the plain field keeps its text, unlike the
// masked case above.
TEST_F(ConnectKeyTest, ABadLengthInThePlainFieldKeepsWhatWasTyped) {
    ask(1, 3);
    enter("1234567");
    EXPECT_TRUE(form.LabConnectKeyMsg2.visible());
    EXPECT_EQ(form.EdtConnectKey.text(), "1234567");
    EXPECT_TRUE(host.requests.empty());
}

// Moving the focus off either field copies its text into the other, so OK sends the same key
// whichever field was typed in.
TEST_F(ConnectKeyTest, TheKeyFieldsAreKeptEqualWhenEitherLosesTheFocus) {
    ask(1, 4);
    form.EdtConnectKey.typeText("plain key");
    form.RBHideChar.setFocus();
    EXPECT_EQ(form.PasswordEdtConnectKey.text(), "plain key");
    form.RBHideChar.setChecked(true);
    form.PasswordEdtConnectKey.setFocus();
    form.PasswordEdtConnectKey.setText("");
    form.PasswordEdtConnectKey.typeText("masked key");
    form.btnConnectKeyOK.setFocus();
    EXPECT_EQ(form.EdtConnectKey.text(), "masked key");
}

TEST_F(ConnectKeyTest, TheChoosersCompleteTheRequest) {
    ask(4, 6);
    form.cbType.select(1); // Shared Key
    form.cbKeyIndex.select(2);
    enter("0123456789abc");
    ASSERT_EQ(host.requests.size(), 1u);
    // Shared Key sends auth 0, and the key index sent is the chosen entry plus one, so entry 2
    // sends 3.
    EXPECT_EQ(host.requests[0].auth, 0);
    EXPECT_EQ(host.requests[0].encrypt, 2);
    EXPECT_EQ(host.requests[0].keyIndex, 3);

    ask(4, 1);
    enter("12345");
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[1].auth, 1); // Open System, the first choice
    EXPECT_EQ(host.requests[1].keyIndex, 1);

    // Under Security Type, AES sends encrypt 4 and TKIP sends 3. Key index 0 and auth 6 go out
    // whatever index was asked.
    const std::pair<int, uint8_t> securityChoices[] = {{0, 4}, {1, 3}};
    for (const auto& [choice, encrypt] : securityChoices) {
        form.ask({"Office", 6, 5, "", 2});
        form.cbType.select(choice);
        enter("password");
        ASSERT_FALSE(host.requests.empty());
        EXPECT_EQ(host.requests.back().encrypt, encrypt) << choice;
        EXPECT_EQ(host.requests.back().keyIndex, 0) << choice;
        EXPECT_EQ(host.requests.back().auth, 6) << choice;
    }
}

TEST_F(ConnectKeyTest, EnterIsOkAndEscapeCancelsAndAsksForTheStoredProfiles) {
    ask(1, 3);
    form.EdtConnectKey.typeText("password");
    kit::testing::pressKey(form, kit::kKeyReturn);
    // Lets the form handle the key press before the checks.
    kit::processMessages();
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].key, "password");
    EXPECT_FALSE(form.visible());
    // OK does not ask for the stored profiles; Escape and Cancel each ask once.
    EXPECT_EQ(host.retries, 0);

    ask(1, 3);
    kit::testing::pressKey(form, kit::kKeyEscape);
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(host.retries, 1);

    ask(1, 3);
    form.btnConnectKeyCancel.click();
    EXPECT_EQ(host.retries, 2);
    EXPECT_EQ(host.requests.size(), 1u);
}

// The mismatch title lasts while the prompt is open, and Cancel brings back the plain title.
TEST_F(ConnectKeyTest, TheMismatchTitleLastsUntilThePromptCloses) {
    form.setMismatchTitle(true);
    ask(1, 3);
    EXPECT_TRUE(form.showsMismatch());
    EXPECT_EQ(form.LabConnectKeyMsg1.caption(), "Network Security Key Mismatch");
    form.btnConnectKeyCancel.click();
    EXPECT_FALSE(form.showsMismatch());
    EXPECT_EQ(form.LabConnectKeyMsg1.caption(), "Type the network security key");

    // A translated catalogue is what the title is compared with.
    catalogue.set(ui::Msg::LabConnectKeyMsgMismatch, "Clave incorrecta");
    form.setMismatchTitle(true);
    EXPECT_EQ(form.LabConnectKeyMsg1.caption(), "Clave incorrecta");
    EXPECT_TRUE(form.showsMismatch());
}

TEST_F(ConnectKeyTest, EveryTextTargetOfThePromptResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    // An empty result from bindFormTexts means no text target was left without a control on the
    // form.
    EXPECT_TRUE(ui::bindFormTexts(texts, form).empty());
}

} // namespace
