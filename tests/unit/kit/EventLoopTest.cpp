/*
 * Tests the kit's event loop under virtual time: timers, posted calls, pumpWait, run and quit, and
 * the busy count reported to the backend. Time moves only when the fixture's clock is advanced or
 * a wait passes, so the expected tick counts are exact. Timers due at the same tick fire in
 * creation order. A handler's nested pump may run other work but not its own timer again, and
 * processMessages runs only what was pending at its call.
 */
#include "kit/EventLoop.h"
#include "KitTest.h"
#include "kit/Backend.h"
#include "kit/Timer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using EventLoopTest = KitTest;

struct Fired {
    std::string timer;
    uint32_t at;
};

// The handler keeps a reference to log and a copy of name, so log must outlive any firing. Each
// entry stamps the tick count at the moment of firing.
void record(kit::Timer& timer, const std::string& name, std::vector<Fired>& log) {
    timer.onTimer = [&log, name] { log.push_back({name, kit::tickCount()}); };
}

TEST_F(EventLoopTest, TimersFireAtTheirIntervalsInDueThenCreationOrder) {
    std::vector<Fired> log;
    kit::Timer slow(300), fastA(100), fastB(100);
    record(slow, "slow", log);
    record(fastA, "A", log);
    record(fastB, "B", log);
    fastB.setEnabled(true);
    fastA.setEnabled(true);
    slow.setEnabled(true);

    // Advancing 300 runs each due firing in tick order: A and B at 100, 200 and 300, and slow once
    // at 300.
    time.advance(300);

    std::vector<std::string> order;
    std::vector<uint32_t> at;
    for (const Fired& f : log) {
        order.push_back(f.timer);
        at.push_back(f.at);
    }
    // Same due time: the timer created first fires first, whichever was enabled first.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "A", "B", "slow", "A", "B"}));
    EXPECT_EQ(at, (std::vector<uint32_t>{100, 100, 200, 200, 300, 300, 300}));
}

TEST_F(EventLoopTest, IntervalCountsFromEnablingAndReenablingARunningTimerChangesNothing) {
    std::vector<Fired> log;
    kit::Timer timer(1000);
    record(timer, "t", log);
    time.advance(400);
    timer.setEnabled(true); // due at 1400
    time.advance(700);
    timer.setEnabled(true); // already running: stays due at 1400
    time.advance(300);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].at, 1400u);

    timer.setInterval(500); // restarts the count: due at 1900
    time.advance(499);
    EXPECT_EQ(log.size(), 1u);
    time.advance(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].at, 1900u);

    // Disabling stops the timer entirely: nothing fires in the following 5000 ticks.
    timer.setEnabled(false);
    time.advance(5000);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventLoopTest, AZeroIntervalNeverFires) {
    int ticks = 0;
    // An interval of 0 leaves the timer idle even when it is enabled.
    kit::Timer timer(0);
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    time.advance(10000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(EventLoopTest, ATimerStoppedByAnEarlierHandlerInTheSameTickDoesNotFire) {
    kit::Timer first(100), second(100);
    int secondTicks = 0;
    // first was created first, so at 100 it runs before second and disables it. second is never
    // enabled again, so it never fires.
    first.onTimer = [&] { second.setEnabled(false); };
    second.onTimer = [&] { ++secondTicks; };
    first.setEnabled(true);
    second.setEnabled(true);
    time.advance(1000);
    EXPECT_EQ(secondTicks, 0);
}

TEST_F(EventLoopTest, ATimerDoesNotReenterItsOwnHandlerWhileItWaits) {
    kit::Timer poll(100), other(100);
    int depth = 0, maxDepth = 0, pollTicks = 0, otherTicks = 0;
    poll.onTimer = [&] {
        ++pollTicks;
        maxDepth = std::max(maxDepth, ++depth);
        // The 500-tick nested pump lets other fire about five times. Meanwhile poll, still inside
        // its handler, is not called again.
        kit::pumpWait(500, true);
        --depth;
    };
    other.onTimer = [&] { ++otherTicks; };
    poll.setEnabled(true);
    other.setEnabled(true);
    time.advance(100);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(pollTicks, 1);
    EXPECT_GE(otherTicks, 5); // the other timer kept running inside the wait
}

TEST_F(EventLoopTest, PostsRunInOrderEvenWhenOnePumpsInside) {
    std::vector<int> order;
    kit::post([&] {
        order.push_back(1);
        // Queued while post 1 runs, so it lands behind posts 2 and 3, which are already waiting.
        kit::post([&] { order.push_back(4); });
        kit::pumpWait(20, true);
    });
    kit::post([&] { order.push_back(2); });
    kit::post([&] { order.push_back(3); });
    kit::processMessages();
    // A second pass covers anything still queued after the first, which runs only what was pending
    // when it began.
    kit::processMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EventLoopTest, ProcessMessagesRunsOnlyWhatWasPendingWhenCalled) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Each run queues itself again. That new post waits for the next processMessages, so one
        // call runs it only once.
        kit::post(again);
    };
    kit::post(again);
    kit::processMessages();
    EXPECT_EQ(runs, 1);
}

TEST_F(EventLoopTest, PumpWaitWithPumpRunsTimersAndPostsUntilMoreThanTheTimePassed) {
    kit::Timer timer(100);
    int ticks = 0, posts = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    kit::post([&] { ++posts; });

    uint32_t start = kit::tickCount();
    kit::pumpWait(500, true);
    uint32_t waited = kit::tickCount() - start;

    // The wait ends only once more than 500 ticks have passed, and no later than 510. The timer
    // fires at 100 through 500, and the post runs once.
    EXPECT_GT(waited, 500u);
    EXPECT_LE(waited, 510u);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(posts, 1);
}

TEST_F(EventLoopTest, PumpWaitWithoutPumpOnlyLetsTimePass) {
    kit::Timer timer(100);
    int ticks = 0, posts = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    kit::post([&] { ++posts; });

    uint32_t start = kit::tickCount();
    kit::pumpWait(500, false);
    // Without pumping, the clock moves exactly 501 ticks, one more than asked, and nothing runs.
    EXPECT_EQ(kit::tickCount() - start, 501u);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(posts, 0);

    // Overdue work runs at the next chance, a late timer once rather than five times.
    kit::processMessages();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(posts, 1);
}

TEST_F(EventLoopTest, ALongWaitCostsNoRealTime) {
    kit::Timer second(1000);
    int ticks = 0;
    second.onTimer = [&] { ++ticks; };
    second.setEnabled(true);
    kit::pumpWait(63000, true);
    // 63000 ticks at an interval of 1000 give 63 firings, all in virtual time.
    EXPECT_EQ(ticks, 63);
}

TEST_F(EventLoopTest, TimersKeepTheirOrderAcrossTheTickCountWrap) {
    kit::testing::VirtualTime nearWrap(0xFFFFFF00u);
    std::vector<Fired> log;
    kit::Timer timer(0x200);
    record(timer, "t", log);
    // Enabled at 0xFFFFFF00 with an interval of 0x200, the timer is due at 0xFFFFFF00 + 0x200,
    // which wraps to 0x100. After 0x1FF ticks the clock reads 0xFF, so one tick more is needed.
    timer.setEnabled(true);
    nearWrap.advance(0x1FF);
    EXPECT_TRUE(log.empty());
    nearWrap.advance(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].at, 0x100u);
}

TEST_F(EventLoopTest, RunEndsWithTheQuitCodeAndCanRunAgain) {
    kit::Timer timer(250);
    int ticks = 0;
    timer.onTimer = [&] {
        // The fourth firing comes at 1000 ticks, and quit makes run return its code.
        if (++ticks == 4) kit::quit(7);
    };
    timer.setEnabled(true);
    EXPECT_EQ(kit::run(), 7);
    EXPECT_EQ(kit::tickCount(), 1000u);
    // The quit request is cleared when run returns, so run can start again; here a post asks to
    // quit with 2.
    EXPECT_FALSE(kit::quitRequested());

    kit::post([] { kit::quit(2); });
    EXPECT_EQ(kit::run(), 2);
}

TEST_F(EventLoopTest, RunWithNothingScheduledIsReportedInsteadOfHanging) {
    // With no timer enabled and nothing posted, run throws std::logic_error rather than waiting
    // forever.
    EXPECT_THROW(kit::run(), std::logic_error);
}

// A backend that records each busy-state change it is told about.
class BusyRecorder : public kit::HeadlessBackend {
  public:
    void busyChanged(bool busy) override { changes.push_back(busy); }
    std::vector<bool> changes;
};

TEST_F(EventLoopTest, BusyCursorFollowsTheCountAndIgnoresAnUnpairedEnd) {
    BusyRecorder recorder;
    kit::setBackend(&recorder);
    // An end with no matching begin leaves the count at 0 and reports nothing.
    kit::endBusy();
    EXPECT_EQ(kit::busyCount(), 0);
    kit::beginBusy();
    kit::beginBusy();
    EXPECT_EQ(kit::busyCount(), 2);
    kit::endBusy();
    EXPECT_EQ(kit::busyCount(), 1);
    kit::endBusy();
    kit::endBusy();
    EXPECT_EQ(kit::busyCount(), 0);
    // The backend is cleared before recorder goes out of scope, so the loop is not left pointing
    // at it.
    kit::setBackend(nullptr);
    // Only the changes between zero and nonzero are reported: 0 to 1 and 1 to 0, not the step up
    // to 2 or back down to 1.
    EXPECT_EQ(recorder.changes, (std::vector<bool>{true, false}));
}

} // namespace
