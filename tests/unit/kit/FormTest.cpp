/*
 * Exercises forms on the headless backend under virtual time. The areas covered are modal loops
 * driven by timers, posted calls and the backend's onModal hook; the close sequence of query,
 * close and hide, with its refusals; key preview and routing; lookup by name; scripted message
 * boxes; and layout and window state. TFormDialog is shared by most tests: it has OK and Cancel
 * buttons that carry modal results, plus an edit. Events are pushed into vectors and compared
 * whole, so each test pins the order of events as well as the outcome.
 */
#include "kit/Form.h"
#include "KitTest.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/EventLoop.h"
#include "kit/MessageBox.h"
#include "kit/TestInput.h"
#include "kit/Timer.h"

#include <string>
#include <vector>

namespace {

using FormTest = KitTest;

class TFormDialog : public kit::Form {
  public:
    // The buttons and the edit are built with *this as owner after the Form base exists. The body
    // gives the buttons modal results, so clicking either one ends showModal with that result.
    TFormDialog() : kit::Form("TFormDialog") {
        btnOK.setModalResult(kit::mrOk);
        btnCancel.setModalResult(kit::mrCancel);
    }
    kit::Button btnOK{*this, "btnOK"};
    kit::Button btnCancel{*this, "btnCancel"};
    kit::Edit EdtValue{*this, "EdtValue"};
};

// The timer fires at 100, 200 and 300 ms, and the third tick clicks OK. showModal therefore
// returns mrOk at tick 300. The onModal hook runs while the dialog is up, which is why it sees the
// dialog as visible.
TEST_F(FormTest, ShowModalRunsTheLoopUntilAButtonSetsTheResult) {
    TFormDialog dialog;
    kit::Timer timer(100);
    int ticks = 0;
    timer.onTimer = [&] {
        if (++ticks == 3) dialog.btnOK.click();
    };
    timer.setEnabled(true);
    bool visibleInside = false;
    kit::headless().onModal = [&](kit::Form& form) { visibleInside = form.visible(); };

    EXPECT_EQ(dialog.showModal(), kit::mrOk);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.modal());
    EXPECT_EQ(kit::tickCount(), 300u); // timers kept running inside the modal loop
}

// Outer's hook posts a call that opens inner from inside outer's loop. Inner's hook posts mrNo for
// inner. Inner's loop has to end and return its result before outer's result is set, so the inner
// result is logged first and outer still returns mrRetry.
TEST_F(FormTest, NestedModalLoopsEndInsideOut) {
    TFormDialog outer, inner;
    std::vector<std::string> events;
    kit::headless().onModal = [&](kit::Form& form) {
        if (&form == &outer) {
            kit::post([&] {
                events.push_back("inner returned " + std::to_string(inner.showModal()));
                outer.setModalResult(kit::mrRetry);
            });
        } else {
            kit::post([&] { inner.setModalResult(kit::mrNo); });
        }
    };
    EXPECT_EQ(outer.showModal(), kit::mrRetry);
    EXPECT_EQ(events, (std::vector<std::string>{"inner returned 7"}));
}

// The first query refuses and posts a retry click on OK, and the second query allows it. onClose
// runs once, only for the accepted close, and the result is the mrOk of the clicked button.
TEST_F(FormTest, CloseQueryCanKeepAModalDialogOpen) {
    TFormDialog dialog;
    int queries = 0, closes = 0;
    dialog.onCloseQuery = [&](bool& canClose) {
        canClose = ++queries > 1;
        if (!canClose) kit::post([&] { dialog.btnOK.click(); }); // the user tries again
    };
    dialog.onClose = [&](kit::CloseAction&) { ++closes; };
    kit::headless().onModal = [&](kit::Form&) { kit::post([&] { dialog.close(); }); };
    EXPECT_EQ(dialog.showModal(), kit::mrOk);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(closes, 1);
}

// Closing with no button pressed gives mrCancel.
TEST_F(FormTest, ClosingAModalDialogAnswersCancel) {
    TFormDialog dialog;
    kit::headless().onModal = [&](kit::Form&) { kit::post([&] { dialog.close(); }); };
    EXPECT_EQ(dialog.showModal(), kit::mrCancel);
}

// A quit posted inside the modal loop ends that loop with mrCancel. It then also ends run, which
// returns the quit code 0.
TEST_F(FormTest, QuitEndsAModalLoopAndThenRun) {
    TFormDialog dialog;
    kit::ModalResult result = kit::mrNone;
    kit::headless().onModal = [&](kit::Form&) { kit::post([] { kit::quit(0); }); };
    kit::post([&] { result = dialog.showModal(); });
    EXPECT_EQ(kit::run(), 0);
    EXPECT_EQ(result, kit::mrCancel);
}

// A refused close runs only the query and leaves the form visible. An accepted close runs query,
// close, hide in that order. Setting CloseAction::None in onClose keeps the form open even though
// the query allows it.
TEST_F(FormTest, CloseRunsTheEventsInOrderAndCanBeRefused) {
    kit::Form form("TFormPlain");
    std::vector<std::string> events;
    bool allow = false;
    form.onCloseQuery = [&](bool& canClose) {
        events.push_back("query");
        canClose = allow;
    };
    form.onClose = [&](kit::CloseAction&) { events.push_back("close"); };
    form.onHide = [&] { events.push_back("hide"); };
    form.show();

    form.close();
    EXPECT_TRUE(form.visible());
    allow = true;
    form.close();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(events, (std::vector<std::string>{"query", "query", "close", "hide"}));

    form.show();
    form.onClose = [](kit::CloseAction& action) { action = kit::CloseAction::None; };
    form.close();
    EXPECT_TRUE(form.visible());
}

// Only the main form's close ends run, and run returns 0.
TEST_F(FormTest, ClosingTheMainFormEndsTheLoopWithZero) {
    kit::Form main("TFormFirst"), other("TFormOther");
    kit::setMainForm(&main);
    main.show();
    other.show();
    kit::post([&] { other.close(); });
    kit::post([&] { main.close(); });
    EXPECT_EQ(kit::run(), 0);
    EXPECT_FALSE(main.visible());
    kit::setMainForm(nullptr);
}

// Closing a form that is not the main form sets no quit request.
TEST_F(FormTest, ClosingAnotherFormDoesNotEndTheLoop) {
    kit::Form main("TFormFirst"), other("TFormOther");
    kit::setMainForm(&main);
    other.show();
    other.close();
    EXPECT_FALSE(kit::quitRequested());
    kit::setMainForm(nullptr);
}

// show on a form that is already visible does not fire onShow again. Only the show after hide
// counts, so two shows are recorded.
TEST_F(FormTest, OnShowRunsEachTimeTheFormAppears) {
    kit::Form form("TFormPlain");
    int shows = 0;
    form.onShow = [&] { ++shows; };
    form.show();
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(shows, 2);
}

// Without preview, only the focused edit sees key 13. With preview, the form sees each key first,
// and zeroing 27 stops it reaching the edit.
TEST_F(FormTest, KeysGoToTheFormFirstOnlyWithKeyPreview) {
    TFormDialog form;
    std::vector<std::string> seen;
    form.onKeyDown = [&](int& key) {
        seen.push_back("form " + std::to_string(key));
        if (key == 27) key = 0;
    };
    form.EdtValue.onKeyDown = [&](int& key) { seen.push_back("edit " + std::to_string(key)); };
    form.EdtValue.setFocus();

    form.keyDown(13); // no preview: the focused control only
    form.setKeyPreview(true);
    form.keyDown(13);
    form.keyDown(27); // swallowed by the form
    EXPECT_EQ(seen, (std::vector<std::string>{"edit 13", "form 13", "edit 13", "form 27"}));

    seen.clear();
    form.setKeyPreview(false);
    // With no focused control, the form's handler still gets the key even though preview is off.
    form.setFocusedControl(nullptr);
    form.keyDown(27);
    EXPECT_EQ(seen, (std::vector<std::string>{"form 27"}));
}

// keyShift read inside the handler reports the modifiers queued with that particular key. It does
// not report those of the last key queued.
TEST_F(FormTest, AKeyHandlerSeesTheModifierKeysHeldWithItsKey) {
    TFormDialog form;
    form.setKeyPreview(true);
    std::vector<kit::ShiftState> seen;
    form.onKeyDown = [&](int& key) {
        if (key == 'A') seen.push_back(form.keyShift());
    };
    form.show();
    kit::testing::pressKey(form, 'A', kit::kShiftCtrl);
    kit::testing::pressKey(form, 'A');
    kit::testing::pressKey(form, 'A', kit::kShiftCtrl | kit::kShiftShift);
    kit::processMessages();
    kit::processMessages();
    kit::processMessages();
    EXPECT_EQ(seen, (std::vector<kit::ShiftState>{kit::kShiftCtrl, kit::kShiftNone,
                                                  kit::kShiftCtrl | kit::kShiftShift}));
}

// find<T> also checks the control's type, so a button looked up as an Edit gives nullptr. findForm
// stops finding the dialog once it is destroyed.
TEST_F(FormTest, ControlsAndFormsAreFoundByName) {
    auto dialog = std::make_unique<TFormDialog>();
    EXPECT_EQ(dialog->findControl("btnOK"), &dialog->btnOK);
    EXPECT_EQ(dialog->find<kit::Edit>("EdtValue"), &dialog->EdtValue);
    EXPECT_EQ(dialog->find<kit::Edit>("btnOK"), nullptr);
    EXPECT_EQ(dialog->findControl("missing"), nullptr);
    EXPECT_EQ(kit::findForm("TFormDialog"), dialog.get());
    dialog.reset();
    EXPECT_EQ(kit::findForm("TFormDialog"), nullptr);
}

// Clicking a disabled button returns false. It does not run onClick and does not set the form's
// modal result.
TEST_F(FormTest, ADisabledButtonIgnoresClicks) {
    TFormDialog dialog;
    int clicks = 0;
    dialog.btnOK.onClick = [&] { ++clicks; };
    dialog.btnOK.setEnabled(false);
    EXPECT_FALSE(dialog.btnOK.click());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dialog.modalResult(), kit::mrNone);
}

TEST_F(FormTest, MessageBoxesAreRecordedAndAnsweredAsScripted) {
    struct Case {
        kit::MessageButtons buttons;
        kit::ModalResult unscripted;
    };
    // With no script, each box answers with the value listed next to its buttons here.
    for (Case c :
         {Case{kit::MessageButtons::Ok, kit::mrOk}, Case{kit::MessageButtons::YesNo, kit::mrYes},
          Case{kit::MessageButtons::RetryCancel, kit::mrRetry}}) {
        EXPECT_EQ(kit::messageBox("text", "caption", {kit::MessageIcon::Question, c.buttons}),
                  c.unscripted);
    }
    // The scripted answer applies to the next box only.
    kit::headless().answerNextMessageBox(kit::mrNo);
    EXPECT_EQ(kit::messageBox("WSAStartup Failed!", "Pathwise",
                              {kit::MessageIcon::Warning, kit::MessageButtons::YesNo}),
              kit::mrNo);

    const auto& boxes = kit::headless().messageBoxes();
    // Every box is recorded in call order, scripted or not, so the fourth is the scripted one.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[3].text, "WSAStartup Failed!");
    EXPECT_EQ(boxes[3].caption, "Pathwise");
    EXPECT_EQ(boxes[3].kind.icon, kit::MessageIcon::Warning);
}

} // namespace

namespace {

TEST_F(FormTest, APlacedFormKeepsTheSizeItsLayoutGives) {
    TFormDialog dialog;
    // measure gives more than the declared client size in both directions.
    dialog.declareClientSize(200, 100);
    const kit::Size size = dialog.measure();
    EXPECT_GT(size.width, 200);
    EXPECT_GT(size.height, 100);
    dialog.setPosition(700, 500);
    EXPECT_TRUE(dialog.positioned());
    EXPECT_EQ(dialog.left(), 700);
    // setPosition moves the form but leaves width at 0, so measure keeps giving the layout's
    // width. An explicit setBounds then overrides it with 300.
    EXPECT_EQ(dialog.width(), 0); // still from the layout
    EXPECT_EQ(dialog.measure().width, size.width);
    dialog.setBounds(10, 20, 300, 150);
    EXPECT_EQ(dialog.measure().width, 300);
}

TEST_F(FormTest, BringingToFrontRestoresAMinimisedForm) {
    TFormDialog dialog;
    int downs = 0;
    dialog.onMouseDown = [&] { ++downs; };
    dialog.setWindowState(kit::WindowState::Minimized);
    dialog.show();
    // bringToFront restores a minimised form to Normal.
    dialog.bringToFront();
    EXPECT_EQ(dialog.windowState(), kit::WindowState::Normal);
    dialog.mouseDown();
    EXPECT_EQ(downs, 1);
}

} // namespace
