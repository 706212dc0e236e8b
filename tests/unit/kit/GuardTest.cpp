// An exception in a handler is reported where the kit called it, and the program goes on.
#include "kit/Guard.h"
#include "KitTest.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class GuardTest : public KitTest {
  protected:
    // Worker reports arrive on another thread, so lines are appended under reportsLock. The
    // destructor removes the reporter before reports is destroyed.
    GuardTest() {
        // Workers report from their own threads.
        kit::setUnhandledExceptionReporter([this](const std::string& line) {
            std::lock_guard<std::mutex> hold(reportsLock);
            reports.push_back(line);
        });
    }
    ~GuardTest() override { kit::setUnhandledExceptionReporter(nullptr); }

    std::mutex reportsLock;
    std::vector<std::string> reports;
};

// Each source throws, and each report carries a prefix naming where it came from. A thrown int is
// reported as an exception of unknown type. The healthy timer still ticks twice in 200 ms beside
// the failing one.
TEST_F(GuardTest, TimerPostAndWorkerExceptionsAreReportedAndTheLoopGoesOn) {
    kit::Timer failing(100), healthy(100);
    int healthyTicks = 0;
    failing.onTimer = [] { throw std::runtime_error("timer broke"); };
    healthy.onTimer = [&] { ++healthyTicks; };
    failing.setEnabled(true);
    healthy.setEnabled(true);
    kit::post([] { throw std::runtime_error("post broke"); });
    kit::startThread([] { throw 42; });
    kit::waitForWorkers(1000);
    time.advance(200);

    EXPECT_EQ(healthyTicks, 2);
    EXPECT_NE(std::find(reports.begin(), reports.end(),
                        "Unhandled exception in a posted call: post broke"),
              reports.end());
    EXPECT_NE(
        std::find(reports.begin(), reports.end(), "Unhandled exception in a timer: timer broke"),
        reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(),
                        "Unhandled exception in a worker thread: an exception of unknown type"),
              reports.end());
}

TEST_F(GuardTest, AStalledVirtualClockIsNotSwallowed) {
    // run inside a posted call, with nothing scheduled, can never advance the clock.
    // VirtualClockStalled therefore propagates out of processMessages instead of going to the
    // reporter.
    kit::post([] { kit::run(); }); // nothing scheduled: the clock can never move
    EXPECT_THROW(kit::processMessages(), kit::VirtualClockStalled);
    EXPECT_TRUE(reports.empty());
}

} // namespace
