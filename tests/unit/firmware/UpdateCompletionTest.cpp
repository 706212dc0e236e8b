#include "firmware/UpdateCompletion.h"
#include "firmware/UploadBudget.h"

#include <gtest/gtest.h>

using namespace firmware;

namespace {

class ReturnsAfter : public RouterPresence {
  public:
    explicit ReturnsAfter(int asks) : asks_(asks) {}
    bool routerReturned() override { return --asks_ <= 0; }

  private:
    int asks_;
};

} // namespace

TEST(UpdateCompletion, CompleteWhenTheRouterComesBack) {
    ReturnsAfter presence(3);
    UpdateCompletion completion(presence);
    EXPECT_EQ(completion.tick(), UpdateState::Waiting);
    EXPECT_EQ(completion.tick(), UpdateState::Waiting);
    EXPECT_EQ(completion.catalogueKey(), "");
    EXPECT_EQ(completion.tick(), UpdateState::Complete);
    EXPECT_EQ(completion.tick(), UpdateState::Complete);
    EXPECT_EQ(completion.catalogueKey(), "Mesg_UpgradeFW2");
}

TEST(UpdateCompletion, GivesUpOnTheHundredAndSecondTick) {
    ReturnsAfter presence(1000);
    UpdateCompletion completion(presence);
    for (int tick = 1; tick <= 101; ++tick)
        ASSERT_EQ(completion.tick(), UpdateState::Waiting) << tick;
    EXPECT_EQ(completion.tick(), UpdateState::TimedOut);
    EXPECT_EQ(completion.catalogueKey(), "Mesg_UpgradeFW1");
}

// Looks at a router that is restarting can take longer than a tick: the ticks that came due
// meanwhile count, so the time allowed is not stretched.
TEST(UpdateCompletion, TicksThatCameDueDuringASlowLookCount) {
    ReturnsAfter presence(1000);
    UpdateCompletion completion(presence);
    EXPECT_EQ(completion.tick(50), UpdateState::Waiting);
    EXPECT_EQ(completion.tick(51), UpdateState::Waiting);
    EXPECT_EQ(completion.tick(), UpdateState::TimedOut);
}

TEST(UploadBudget, FiftySecondsAndTwentyThreePerStartedMebibyteAtLeastThreeMinutes) {
    struct Case {
        uint64_t size;
        uint32_t tickMs;
    };
    const Case cases[] = {
        {0, 1800},
        {1, 1800},
        {4u << 20, 1800},                 // 142 s is below the floor
        {7u << 20, 2110},                 // 50 + 7 x 23 = 211 s
        {(7u << 20) + 1, 2340},           // a started mebibyte counts whole
        {16u << 20, (50 + 16 * 23) * 10}, // 418 s
    };
    for (const Case& c : cases) {
        EXPECT_EQ(progressTickMs(c.size), c.tickMs) << c.size;
        EXPECT_EQ(uploadSeconds(c.size) * 10, c.tickMs) << c.size;
    }
}
