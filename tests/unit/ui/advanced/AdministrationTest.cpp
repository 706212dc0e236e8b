/*
 * Tests the supervisor-code dialog against a scripted router and a fake host that records what the
 * dialog asks of the rest of the utility. runModal posts the test's actions onto the event loop
 * before entering showModal, so they run inside the modal loop. If the actions left the dialog
 * open, runModal closes it, so no test hangs. Each test queues the router's answers in the order
 * the requests should go out. It then checks the modal result, the request count and the pending
 * action left behind.
 */
#include "ui/advanced/Administration.h"
#include "ChannelFixture.h"
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "ui/texts/FormTexts.h"

namespace {

using namespace ui;
using platform::ScriptedHttp;

class FakeAdministrationHost : public AdministrationHost {
  public:
    void setSupervisorDialogOpen(bool open) override { dialogOpen = open; }
    void closeSettingsWindows() override { ++windowsClosed; }
    void setPendingAction(PendingAction action) override { pendingAction = action; }
    // Returns "ENCODED" followed by the running count. A request URL therefore shows that the
    // encoded form was sent and which call produced it.
    std::string EncodeSupervisorCode() override {
        ++encodings;
        return "ENCODED" + std::to_string(encodings);
    }
    void showError(const std::string& key) override { errors.push_back(key); }
    void showConnectionTrouble() override { ++connectionTrouble; }
    void exitUtility() override { ++exits; }

    bool dialogOpen = false;
    int windowsClosed = 0;
    // Starts at a value none of the tests expect. Any check on it then proves the dialog set it.
    PendingAction pendingAction = PendingAction::AdvancedSettings;
    int encodings = 0;
    std::vector<std::string> errors;
    int connectionTrouble = 0;
    int exits = 0;
};

// The cookie the good-code tests expect the channel to keep. Only the name=value part with its
// semicolon is kept, not the path attribute.
const char* const kTokenHeader = "Set-Cookie: norvane_token=T0K3N; path=/\r\n";

class AdministrationTest : public ChannelTest {
  protected:
    AdministrationTest() : form(channel, adminHost) {}

    // Shows the dialog, lets `act` run inside its modal loop, and returns the modal result.
    kit::ModalResult runModal(const std::function<void()>& act) {
        kit::post([&] {
            act();
            // The dialog is closed only if it is still open with no result, so a result the
            // actions set, such as mrOk, is the one returned.
            if (form.visible() && form.modalResult() == kit::mrNone) form.close();
        });
        return form.showModal();
    }

    FakeAdministrationHost adminHost;
    TFormAdministration form;
};

TEST_F(AdministrationTest, ShowingClosesTheSettingsWindowsAndWaitsForTheCode) {
    runModal([&] {
        EXPECT_TRUE(adminHost.dialogOpen);
        // Showing the dialog closes the settings windows once and makes the supervisor code the
        // pending action.
        EXPECT_EQ(adminHost.windowsClosed, 1);
        EXPECT_EQ(adminHost.pendingAction, PendingAction::SupervisorCode);
        EXPECT_TRUE(form.EdtSupervisorCode.focused());
    });
    // Closing clears the host's open-dialog state.
    EXPECT_FALSE(adminHost.dialogOpen);
}

TEST_F(AdministrationTest, ACodeOfAnotherLengthIsRefusedBeforeAnythingIsSent) {
    // Seven, zero and nine characters each get Error1. The eight-character codes in the later
    // tests are accepted.
    for (const char* code : {"1234567", "", "123456789"}) {
        adminHost.errors.clear();
        form.EdtSupervisorCode.setText(code);
        form.btnOKClick();
        EXPECT_EQ(adminHost.errors, std::vector<std::string>{"SupervisorCode_Error1"}) << code;
    }
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_EQ(adminHost.encodings, 0);
}

TEST_F(AdministrationTest, AGoodCodeEndsTheDialogWithOkAndOpensTheSurveyNext) {
    http.queueOk("", kTokenHeader);
    const kit::ModalResult result = runModal([&] {
        form.EdtSupervisorCode.setText("");
        // The box is cleared and eight digits are typed, then key 13, Enter, submits the code as
        // the OK button would.
        form.EdtSupervisorCode.typeText("12345678");
        form.keyDown(13);
    });
    EXPECT_EQ(result, kit::mrOk);
    EXPECT_EQ(adminHost.pendingAction, PendingAction::SiteSurvey);
    EXPECT_EQ(channel.sessionToken(), "norvane_token=T0K3N;");
    EXPECT_EQ(http.requests().front().url,
              "http://router.test/utilitylogin.cgi?supervisor_code=ENCODED1");
}

TEST_F(AdministrationTest, AFirstFailureIsRetriedOnce) {
    // A 503 on the first try is followed by a good answer, so the login succeeds on its second
    // request.
    http.queue(ScriptedHttp::status(503, "Busy"));
    http.queueOk("", kTokenHeader);
    const kit::ModalResult result = runModal([&] {
        form.EdtSupervisorCode.setText("12345678");
        form.btnOK.click();
    });
    EXPECT_EQ(result, kit::mrOk);
    EXPECT_EQ(adminHost.pendingAction, PendingAction::SiteSurvey);
    EXPECT_EQ(http.requestCount(), 2u);
}

TEST_F(AdministrationTest, AWrongCodeKeepsTheDialogOpen) {
    // A 200 whose body is "refused" counts as a wrong code. The dialog stays open with no result
    // and focus returns to the code box.
    http.queueOk("refused");
    runModal([&] {
        form.EdtSupervisorCode.setText("87654321");
        form.btnOK.click();
        EXPECT_TRUE(form.visible());
        EXPECT_EQ(form.modalResult(), kit::mrNone);
        EXPECT_EQ(adminHost.errors, std::vector<std::string>{"SupervisorCode_Error2"});
        EXPECT_TRUE(form.EdtSupervisorCode.focused());
    });
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(adminHost.pendingAction, PendingAction::SupervisorCode);
}

TEST_F(AdministrationTest, AnUnreachableRouterHandsOverToTheConnectionTroubleNotice) {
    // Both the first try and its retry fail, so the dialog gives up after two requests.
    http.queue(ScriptedHttp::status(404, "Not Found"));
    http.queue(ScriptedHttp::status(404, "Not Found"));
    const kit::ModalResult result = runModal([&] {
        form.EdtSupervisorCode.setText("12345678");
        form.btnOK.click();
    });
    EXPECT_NE(result, kit::mrOk);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(adminHost.connectionTrouble, 1);
    EXPECT_EQ(adminHost.pendingAction, PendingAction::SupervisorCode);
    EXPECT_FALSE(adminHost.dialogOpen);
}

// Escape while the login waits for the router: the login is cancelled, not tried again, and no
// connection-trouble notice comes up.
TEST_F(AdministrationTest, EscapeDuringTheLoginCancelsItWithoutTheTroubleNotice) {
    // Each request waits 2.5 s, so the Escape comes while the login is still outstanding.
    http.setLatency(2500, kit::sleepMs);
    runModal([&] {
        form.EdtSupervisorCode.setText("12345678");
        kit::testing::pressKey(form, kit::kKeyEscape);
        form.btnOK.click();
    });
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(adminHost.connectionTrouble, 0);
}

TEST_F(AdministrationTest, CancelAndEscapeEndTheUtility) {
    form.btnCancel.click();
    // 27 is the Escape key code. Cancel and Escape each end the utility once.
    int escape = 27;
    form.keyDown(escape);
    EXPECT_EQ(adminHost.exits, 2);
    EXPECT_EQ(http.requestCount(), 0u);
}

} // namespace

namespace {

TEST_F(AdministrationTest, EveryTextTargetOfTheDialogResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    // bindFormTexts returns the targets it could not bind, so an empty list means every text found
    // its control.
    EXPECT_TRUE(ui::bindFormTexts(texts, form).empty());
}

} // namespace
