/*
 * Tests the single-instance fake, in which one `FakeSingleInstanceSystem` plays the desktop
 * session shared by several `FakeSingleInstance` objects. Each instance claims a named mutex,
 * registers named message ids, and can broadcast a message that reaches other instances'
 * receivers. The tests check that a second claim sees the first and that release or destruction
 * frees only a mutex the instance holds. They also check that message ids are shared per name
 * without regard to case.
 */
#include "platform/fake/FakeSingleInstance.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FakeSingleInstance, SecondStartWakesTheFirstAndLeavesIt) {
    FakeSingleInstanceSystem session;
    FakeSingleInstance first(session);
    // Claims are scoped to the shared session object, so only instances built on the same
    // `session` see each other.
    ASSERT_EQ(first.claim("Linkdesk"), InstanceClaim::First);
    const uint32_t surveyMessage = first.registerMessage("LinkdeskSiteSurvey");
    std::vector<uint32_t> received;
    first.setReceiver([&](uint32_t message) { received.push_back(message); });

    {
        FakeSingleInstance second(session);
        // The name matches the first claim only when case is ignored, and it is still reported as
        // already running.
        ASSERT_EQ(second.claim("LINKDESK"), InstanceClaim::AlreadyRunning);
        second.release();
        const uint32_t sent = second.registerMessage("LinkdeskSiteSurvey");
        EXPECT_EQ(sent, surveyMessage);
        // The broadcast reaches the receiver that the first instance set, before `second` goes out
        // of scope.
        second.broadcast(sent);
    }

    EXPECT_EQ(received, std::vector<uint32_t>{surveyMessage});
    // The second start went away; the first still holds the mutex.
    EXPECT_TRUE(session.mutexExists("Linkdesk"));
    first.release();
    EXPECT_FALSE(session.mutexExists("Linkdesk"));

    FakeSingleInstance third(session);
    // After the holder releases, a fresh instance can claim the name again as first.
    EXPECT_EQ(third.claim("Linkdesk"), InstanceClaim::First);
}

// Both claims are made inside the block, so both mutexes must be freed by the destructors alone,
// with no explicit release.
TEST(FakeSingleInstance, EndingAnInstanceReleasesItsMutex) {
    FakeSingleInstanceSystem session;
    {
        FakeSingleInstance first(session);
        first.claim("Linkdesk");
        FakeSingleInstance other(session);
        EXPECT_EQ(other.claim("Another"), InstanceClaim::First);
    }
    EXPECT_FALSE(session.mutexExists("Linkdesk"));
    EXPECT_FALSE(session.mutexExists("Another"));
}

TEST(FakeSingleInstance, RegisteredMessagesAreDistinctPerName) {
    FakeSingleInstanceSystem session;
    FakeSingleInstance instance(session);
    const uint32_t survey = instance.registerMessage("LinkdeskSiteSurvey");
    const uint32_t other = instance.registerMessage("TaskbarCreated");
    // The test requires registered ids to be at or above 0xC000.
    EXPECT_GE(survey, 0xC000u);
    EXPECT_NE(survey, other);
    // The lookup ignores case, so the lowercase name returns the id already registered.
    EXPECT_EQ(instance.registerMessage("linkdesksitesurvey"), survey);
}

} // namespace
} // namespace platform
