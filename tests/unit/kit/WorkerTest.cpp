/*
 * Tests worker threads started through the kit, which run against a virtual clock driven by the
 * test fixture. Workers hand closures to the UI thread with `post`. The test thread then uses
 * `waitForWorkers` to advance time and run posted work until every worker ends or its timeout
 * passes. The tests check post ordering, when sleeps and waits end, and how worker waits
 * interleave with UI timers. They also cover event waits that cross threads, and the busy count
 * seen from a worker.
 */
#include "KitTest.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"
#include "platform/Threads.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using WorkerTest = KitTest;

TEST_F(WorkerTest, PostsFromAWorkerRunOnTheUiThreadInOrder) {
    std::vector<int> order;
    // This flag starts true and is atomic because the worker writes it and the test thread reads
    // it. The false result therefore shows the worker really ran off the UI thread.
    std::atomic<bool> workerOnUiThread{true};
    // `order` and `postsOnUiThread` are plain variables because only posted closures touch them.
    // The test expects all of those closures to run on the UI thread.
    bool postsOnUiThread = true;
    kit::startThread([&] {
        workerOnUiThread = kit::isUiThread();
        for (int i = 0; i < 50; ++i)
            kit::post([&order, &postsOnUiThread, i] {
                postsOnUiThread = postsOnUiThread && kit::isUiThread();
                order.push_back(i);
            });
    });
    // The call returns only after the worker has ended and every posted closure has run, so all 50
    // entries are already present when the checks run.
    ASSERT_TRUE(kit::waitForWorkers());
    EXPECT_FALSE(workerOnUiThread);
    EXPECT_TRUE(postsOnUiThread);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(kit::runningWorkerCount(), 0);
}

TEST_F(WorkerTest, AWorkerWaitEndsWhenTheClockPassesItsDeadline) {
    std::atomic<uint32_t> wokeAt{0};
    kit::startThread([&] {
        // The expected wake time of 63001 shows the wait ends on the first tick after its 63000
        // deadline, not at the deadline itself.
        kit::pumpWait(63000, true);
        wokeAt = kit::tickCount();
    });
    // The timeout of 120000 is well beyond the 63000 wait, so the call ends because the worker
    // finished, not because it gave up.
    ASSERT_TRUE(kit::waitForWorkers(120000));
    EXPECT_EQ(wokeAt.load(), 63001u);
}

// A worker whose wait ends at the same moment as a timer acts first.
TEST_F(WorkerTest, WorkerWaitsInterleaveWithUiTimersInVirtualOrder) {
    std::vector<std::string> log;
    kit::Timer timer(1500);
    // The timer has a 1500 period and fires at 1500 and 3000. The worker wakes at 1000, 2000 and
    // 3000, so both land at 3000, and the expected log puts the worker first there.
    timer.onTimer = [&] { log.push_back("timer " + std::to_string(kit::tickCount())); };
    timer.setEnabled(true);
    kit::startThread([&] {
        for (int round = 1; round <= 3; ++round) {
            kit::sleepMs(1000);
            // `at` is read on the worker right after it wakes and captured by value. The log
            // therefore shows the wake time, not the later time the post runs on the UI thread.
            uint32_t at = kit::tickCount();
            kit::post([&log, at] { log.push_back("worker " + std::to_string(at)); });
        }
    });
    ASSERT_TRUE(kit::waitForWorkers());
    EXPECT_EQ(log, (std::vector<std::string>{"worker 1000", "timer 1500", "worker 2000",
                                             "worker 3000", "timer 3000"}));
}

// A worker waiting for another's signal waits in virtual time: it sees the signal within one of
// its rounds of the moment it was given, and a thread outside the kit is woken by the signal.
TEST_F(WorkerTest, AWorkerWaitingForAnEventWaitsInVirtualTime) {
    platform::Event given;
    std::atomic<bool> set{false};
    std::atomic<uint32_t> seenAt{0};
    kit::startThread([&] {
        kit::sleepMs(2000);
        set = true;
        given.set();
    });
    kit::startThread([&] {
        // The second worker polls in 10 ms virtual rounds until the flag is set. The flag is set
        // before the event, so a failed wait while the flag was still clear is the expected
        // outcome.
        while (!set)
            EXPECT_FALSE(kit::waitForEvent(given, 10));
        seenAt = kit::tickCount();
    });
    ASSERT_TRUE(kit::waitForWorkers());
    // The bounds allow the signal at 2000, at most one further 10 ms round, and the one extra
    // millisecond a wait takes past its deadline: 2000 + 10 + 1 = 2011.
    EXPECT_GE(seenAt.load(), 2000u);
    EXPECT_LE(seenAt.load(), 2011u);

    platform::Event outside;
    // A plain `std::thread` sets the event, not a kit worker. An infinite wait on the test thread
    // must still return true once the event is set.
    std::thread setter([&] { outside.set(); });
    EXPECT_TRUE(kit::waitForEvent(outside, platform::kWaitForever));
    setter.join();
}

TEST_F(WorkerTest, WaitingForWorkersGivesUpAfterTheTimeout) {
    kit::startThread([] { kit::sleepMs(10000); });
    // The timeout is counted in virtual time. The clock stops at exactly 2000, and the 10000 sleep
    // is still running, so the call returns false with one worker left.
    EXPECT_FALSE(kit::waitForWorkers(2000));
    EXPECT_EQ(kit::runningWorkerCount(), 1);
    EXPECT_EQ(kit::tickCount(), 2000u);
    // The call without an argument runs until the worker ends, which moves the clock on to the end
    // of the 10000 sleep.
    EXPECT_TRUE(kit::waitForWorkers());
    EXPECT_EQ(kit::tickCount(), 10000u);
}

TEST_F(WorkerTest, BusyFromAWorkerIsCounted) {
    // The worker calls `beginBusy` and never ends it, so the count of 1 is seen from the test
    // thread. `endBusy` on that thread then brings it back to 0.
    kit::startThread([] { kit::beginBusy(); });
    ASSERT_TRUE(kit::waitForWorkers());
    EXPECT_EQ(kit::busyCount(), 1);
    kit::endBusy();
    EXPECT_EQ(kit::busyCount(), 0);
}

} // namespace
