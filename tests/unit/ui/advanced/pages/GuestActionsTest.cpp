/*
 * Tests GuestActions::AccessRightClick, which takes the MAC addresses of ticked guests and an
 * action, sends set_usercontrol requests of at most ten guests each, logs one line per request,
 * reports success or failure through a fake settings host and returns whether every batch was
 * saved and whether the router's lists may have changed. Each test queues one scripted reply per
 * request it expects, in order; sending stops at the first failed batch.
 */
#include "ui/advanced/pages/GuestActions.h"
#include "ChannelFixture.h"
#include "advanced/FakeSettingsChangeHost.h"
#include "ui/notices/Mesg2.h"

#include <cstdio>

namespace {

using namespace ui;
using platform::ScriptedHttp;

class GuestActionsTest : public ChannelTest {
  protected:
    GuestActionsTest()
        : actions(channel, reports, [this](const std::string& line) { logged.push_back(line); }) {}

    // Builds addresses whose last part is the index in two hex digits, so guest 25 ends in "19";
    // 18 bytes hold the 17 characters and the terminator.
    static std::vector<std::string> macs(int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) {
            char text[18];
            std::snprintf(text, sizeof text, "00:11:22:33:44:%02X", i);
            out.push_back(text);
        }
        return out;
    }
    // How many guests each set_usercontrol carried.
    std::vector<int> batchSizes() const {
        std::vector<int> sizes;
        for (const platform::HttpRequest& request : http.requests()) {
            // 18 is the length of "usercontrol_count=", and std::stoi stops at the '&' that
            // follows the number.
            const size_t at = request.url.find("usercontrol_count=");
            sizes.push_back(at == std::string::npos ? -1 : std::stoi(request.url.substr(at + 18)));
        }
        return sizes;
    }

    FakeSettingsChangeHost<SettingsChangeHost> reports;
    std::vector<std::string> logged;
    GuestActions actions;
};

// 25 guests give batches of 10, 10 and 5; numbering restarts in each batch, so the third batch's
// fifth entry is guest 25 ("19") with code 2 for Block.
TEST_F(GuestActionsTest, TwentyFiveTickedGuestsGoInBatchesOfTenTenAndFive) {
    for (int i = 0; i < 3; ++i)
        http.queueOk("");
    const GuestActionOutcome outcome = actions.AccessRightClick(macs(25), GuestAction::Block);
    EXPECT_EQ(batchSizes(), (std::vector<int>{10, 10, 5}));
    EXPECT_NE(http.requests()[2].url.find("&usercontrol5=00:11:22:33:44:19,2"), std::string::npos);
    EXPECT_EQ(logged, std::vector<std::string>(3, "AccessRightClick"));
    EXPECT_TRUE(outcome.allSaved);
    EXPECT_TRUE(outcome.listsChanged);
    EXPECT_EQ(reports.messages, std::vector<std::string>{"Mesg2_Success1"});
}

// The third queued reply is never used: the 503 on the second batch stops the sending before the
// last five.
TEST_F(GuestActionsTest, AFailedSecondBatchStopsTheSendingButTheListsAreReadAgain) {
    http.queueOk("");
    http.queue(ScriptedHttp::status(503, "Busy"));
    http.queueOk("");
    const GuestActionOutcome outcome = actions.AccessRightClick(macs(25), GuestAction::Approve);
    EXPECT_EQ(batchSizes(), (std::vector<int>{10, 10}));
    EXPECT_FALSE(outcome.allSaved);
    // The first ten moved on the router: the page must not keep showing them where they were.
    EXPECT_TRUE(outcome.listsChanged);
    EXPECT_EQ(reports.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(reports.kinds, std::vector<int>{kMessageError});
}

// Nothing reached the router, so the page's lists need no reread.
TEST_F(GuestActionsTest, AFailedFirstBatchLeavesTheListsAsTheyAre) {
    http.queue(ScriptedHttp::status(503, "Busy"));
    const GuestActionOutcome outcome = actions.AccessRightClick(macs(3), GuestAction::Delete);
    EXPECT_FALSE(outcome.allSaved);
    EXPECT_FALSE(outcome.listsChanged);
}

// The five-part address and the dash-separated one are dropped; the two kept ones are numbered 1
// and 2, the count says 2, and Delete is code 3.
TEST_F(GuestActionsTest, ARowWhoseAddressIsNotSixPartsIsLeftOutWithoutAMessage) {
    http.queueOk("");
    actions.AccessRightClick(
        {"00:11:22:33:44:01", "00:11:22:33:44", "00-11-22-33-44-55", "0A:0B:0C:0D:0E:0F"},
        GuestAction::Delete);
    EXPECT_EQ(lastUrl(), "http://router.test/utilityRequest.cgi?action_mode=set_usercontrol"
                         "&usercontrol_count=2&usercontrol1=00:11:22:33:44:01,3"
                         "&usercontrol2=0A:0B:0C:0D:0E:0F,3");
    EXPECT_EQ(reports.messages, std::vector<std::string>{"Mesg2_Success1"});
}

// An empty selection only shows Mesg2_Error3; no request, no recorded event and no list change
// follow.
TEST_F(GuestActionsTest, NothingTickedOnlyAsksForAGuest) {
    const GuestActionOutcome outcome = actions.AccessRightClick({}, GuestAction::Approve);
    EXPECT_EQ(reports.messages, std::vector<std::string>{"Mesg2_Error3"});
    EXPECT_TRUE(reports.events.empty());
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_FALSE(outcome.listsChanged);
}

} // namespace
