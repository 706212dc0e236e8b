// The UI thread's wait for the router: nothing but paint runs meanwhile; what came due runs
// afterwards, in order.
#include "KitTest.h"
#include "kit/Button.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "kit/Guard.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "kit/Timer.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ExchangeWaitTest = KitTest;

// An exchange on its own thread that takes `ms` on the kit's clock, as a slow router does.
void exchange(uint32_t ms, std::vector<std::string>& log) {
    // The stamps come from the virtual clock. Nothing else moves it during the wait, so start and
    // end differ by exactly ms.
    log.push_back("exchange starts at " + std::to_string(kit::tickCount()));
    // The sleep runs off the UI thread, and the call returns only when it has finished.
    kit::runWhileWaiting([ms] { kit::sleepMs(ms); });
    log.push_back("exchange ends at " + std::to_string(kit::tickCount()));
}

// The click, the post and a 1000 ms timer are all pending before a 2900 ms exchange. None of them
// runs inside it. Afterwards they run in click, post, timer order. The timer was due at 1000 and
// 2000 but appears only once.
TEST_F(ExchangeWaitTest, TimersPostsAndInputThatComeDueMeanwhileRunAfterwardsInOrder) {
    std::vector<std::string> log;
    kit::Form form("TFormTest");
    kit::Button button(form, "btnGo");
    button.onClick = [&] { log.push_back("click at " + std::to_string(kit::tickCount())); };
    form.show();
    kit::Timer poll(1000);
    poll.onTimer = [&] { log.push_back("timer at " + std::to_string(kit::tickCount())); };
    poll.setEnabled(true);
    kit::testing::click(button);
    kit::post([&] { log.push_back("post at " + std::to_string(kit::tickCount())); });

    exchange(2900, log);
    // advance(0) runs what is already due without moving the clock, so the held calls run at tick
    // 2900.
    time.advance(0);

    EXPECT_EQ(log, (std::vector<std::string>{"exchange starts at 0", "exchange ends at 2900",
                                             "click at 2900", "post at 2900", "timer at 2900"}));
}

// The second queued click comes due while the first handler is inside its exchange. overlaps stays
// 0 only if it waits until that handler returns.
TEST_F(ExchangeWaitTest, AClickDuringTheExchangeCannotStartASecondOne) {
    std::vector<std::string> log;
    int exchangesRunning = 0;
    int overlaps = 0;
    kit::Form form("TFormTest");
    kit::Button ok(form, "btnOK");
    ok.onClick = [&] {
        if (++exchangesRunning > 1) ++overlaps;
        exchange(1000, log);
        --exchangesRunning;
    };
    form.show();
    kit::testing::click(ok);
    kit::testing::click(ok);
    // 3000 ms leaves room for both 1000 ms exchanges to run back to back.
    time.advance(3000);
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(log.size(), 4u); // both clicks ran, one after the other
}

// The first click hides the form, so the second click, already queued for it, is discarded.
// queuedInput of 0 shows it was dropped rather than left waiting.
TEST_F(ExchangeWaitTest, InputForAFormHiddenMeanwhileIsDropped) {
    kit::Form form("TFormTest");
    kit::Button ok(form, "btnOK");
    int clicks = 0;
    ok.onClick = [&] {
        ++clicks;
        form.hide();
    };
    form.show();
    kit::testing::click(ok);
    kit::testing::click(ok);
    time.advance(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(kit::headless().queuedInput(), 0u);
}

// Both Return presses are posted into the modal loop. logins staying 1 shows the loop ends on the
// first key's mrOk before the second key is handled.
TEST_F(ExchangeWaitTest, AModalLoopSeesItsResultBeforeTheNextKey) {
    kit::Form dialog("TFormDialog");
    dialog.setKeyPreview(true);
    int logins = 0;
    dialog.onKeyDown = [&](int& key) {
        if (key != kit::kKeyReturn) return;
        // Zeroing the key marks it handled.
        key = 0;
        ++logins;
        dialog.setModalResult(kit::mrOk);
    };
    kit::post([&] {
        kit::testing::pressKey(dialog, kit::kKeyReturn);
        kit::testing::pressKey(dialog, kit::kKeyReturn);
    });
    EXPECT_EQ(dialog.showModal(), kit::mrOk);
    time.advance(10);
    EXPECT_EQ(logins, 1);
}

// The worker sends the close 100 ms in and finishes at 200 ms. The close handler still runs only
// after waitForExchange returns, at tick 200.
TEST_F(ExchangeWaitTest, ACloseAskedForDuringAnExchangeRunsOnceItIsOver) {
    std::vector<std::string> log;
    kit::Form form("TFormTest");
    form.onClose = [&](kit::CloseAction&) {
        log.push_back("closed at " + std::to_string(kit::tickCount()));
    };
    form.show();
    // done is captured by value through a shared_ptr, so the thread's copy of the flag does not
    // depend on this frame.
    auto done = std::make_shared<std::atomic<bool>>(false);
    kit::startThread([&form, done] {
        kit::sleepMs(100);
        // WM_CLOSE sent by another program while the router answers
        kit::headless().send([&form] { form.close(); });
        kit::sleepMs(100);
        *done = true;
        // Wakes the UI thread so it checks the done predicate again.
        kit::wakeUiThread();
    });
    kit::waitForExchange([&] { return done->load(); });
    log.push_back("exchange over at " + std::to_string(kit::tickCount()));
    time.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"exchange over at 200", "closed at 200"}));
}

TEST_F(ExchangeWaitTest, ClosingTheMainFormTwiceRunsItsCloseEventsOnce) {
    kit::Form main("TFormFirst");
    kit::setMainForm(&main);
    int closes = 0;
    main.onClose = [&](kit::CloseAction&) { ++closes; };
    main.close();
    // The second close on the form that is already closed does not rerun onClose.
    main.close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(kit::run(), 0);
    // Clearing the main form keeps later tests from seeing this one.
    kit::setMainForm(nullptr);
}

// keyDown returns true when the preview handler zeroes the key, and the focused control never sees
// that key. An unzeroed key returns false and reaches the control.
TEST_F(ExchangeWaitTest, AKeyTheFormHandledIsReportedSoItGoesNoFurther) {
    kit::Form form("TFormTest");
    kit::Button cancel(form, "btnCancel");
    int cancelKeys = 0;
    cancel.onKeyDown = [&](int&) { ++cancelKeys; };
    form.setFocusedControl(&cancel);
    form.setKeyPreview(true);
    form.onKeyDown = [](int& key) {
        if (key == kit::kKeyReturn) key = 0;
    };
    EXPECT_TRUE(form.keyDown(kit::kKeyReturn));
    EXPECT_EQ(cancelKeys, 0);
    EXPECT_FALSE(form.keyDown('A'));
    EXPECT_EQ(cancelKeys, 1);
}

// A call that throws on the worker still ends the wait; the exception is reported, and a
// call off the UI thread runs in place.
TEST_F(ExchangeWaitTest, AThrowingCallEndsTheWaitAndIsReported) {
    std::vector<std::string> reported;
    kit::setUnhandledExceptionReporter([&](const std::string& line) { reported.push_back(line); });
    kit::runWhileWaiting([] {
        kit::sleepMs(500);
        throw std::runtime_error("client broke");
    });
    // The throw comes after 500 virtual ms, and the wait ends there.
    EXPECT_EQ(kit::tickCount(), 500u);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("client broke"), std::string::npos);

    std::atomic<bool> inPlace{false};
    kit::startThread(
        [&] { kit::runWhileWaiting([&] { inPlace = kit::runningWorkerCount() == 1; }); });
    EXPECT_TRUE(kit::waitForWorkers());
    EXPECT_TRUE(inPlace);
    // Clears the reporter so the lambda referring to the local vector is not called after the
    // vector is gone.
    kit::setUnhandledExceptionReporter(nullptr);
}

} // namespace
