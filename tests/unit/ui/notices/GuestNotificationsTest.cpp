/*
 * Drives the guest approval pop-ups through a fake HTTP channel and a fake host. Each poll queues
 * one router reply, asks GuestNotifications to fetch the waiting guests, then pumps the event loop
 * past the 100 ms open timer so the pop-ups appear. A decision is taken by clicking a pop-up's
 * button or closing it, after a second reply is queued for the set request. The tests then read
 * the two list views, the open pop-ups in order, the logged lines and the last URL sent.
 */
#include "ui/notices/GuestNotifications.h"
#include "ChannelFixture.h"
#include "kit/Button.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "ui/texts/FormTexts.h"
#include "ui/texts/TextSinks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::TaskbarEdge;
using ui::TFormApproveNotice;

// Answers the pop-ups' questions about window state, screen layout and language. Every answer
// comes from a public field, so a test can steer placement and polling.
class FakeApproveNoticeHost : public ui::ApproveNoticeHost {
  public:
    void log(const std::string& text) override { lines.push_back(text); }
    bool closing() override { return closingFlag; }
    bool siteSurveyOpen() override { return surveyOpen; }
    // Always reports success, so placement always follows `taskbar`.
    bool taskbarPosition(platform::TaskbarPosition& position) override {
        position = taskbar;
        return true;
    }
    // Fixed work area; its bottom edge, 738, is the top of the default bottom taskbar.
    platform::ScreenRect workArea() override { return {0, 0, 1024, 738}; }
    bool guestPromptOn() override { return promptOn; }
    int languageCharset() override { return charset; }
    // Ignores which decision was made and only counts calls; the tests compare the count across a
    // click or a close.
    void guestDecisionMade(bool) override { ++staleMarks; }

    std::vector<std::string> lines;
    bool closingFlag = false;
    bool surveyOpen = false;
    bool promptOn = true;
    platform::TaskbarPosition taskbar{TaskbarEdge::Bottom, {0, 738, 1024, 768}};
    int staleMarks = 0;
    int charset = 0;
};

// The pop-up's outer size, as the kit measures it from the declared layout.
kit::Size noticeSize() {
    // Built only to be measured, so the placement tests follow the declared layout instead of
    // fixed sizes.
    TFormApproveNotice notice;
    return notice.measure();
}

// Three waiting entries as the router sends them: name, MAC and a status. Going by the first test,
// only the two entries with status 5 get rows and pop-ups; the Printer line, with status 1, gets
// neither.
const char* const kTwoWaiting = "Caf&#233; tablet,aa:bb:cc:dd:ee:0f,5\n"
                                "Printer,00:11:22:33:44:66,1\n"
                                "Laptop,00:11:22:33:44:55,5";
// The fetch request that every poll is expected to send.
const char* const kGetUrl = "http://router.test/utilityRequest.cgi?action_mode=get_notification";

class GuestNotificationsTest : public ChannelTest {
  protected:
    // One poll whose reply reports `body`, and the pop-ups it opens.
    void poll(const std::string& body) {
        // Queues the reply the next request will receive; without it the poll has no answer.
        http.queueOk(body);
        guests.pollWaitingGuests();
        // 150 ms outlasts the 100 ms open timer, so the pop-ups it schedules are open when this
        // returns.
        kit::pumpWait(150, true);
    }
    // Screen positions of the open pop-ups, in the order openNotices gives them.
    std::vector<std::pair<int, int>> places() const {
        std::vector<std::pair<int, int>> all;
        for (const TFormApproveNotice* notice : guests.openNotices())
            all.emplace_back(notice->left(), notice->top());
        return all;
    }
    bool logged(const std::string& line) const {
        return std::find(host.lines.begin(), host.lines.end(), line) != host.lines.end();
    }

    FakeApproveNoticeHost host;
    ui::MessageCatalogue catalogue;
    ui::ControlTexts texts;
    kit::Form mainForm{"TFormMain"};
    kit::ListView NotificationListView{mainForm, "NotificationListView"};
    kit::ListView ShowNotificationListView{mainForm, "ShowNotificationListView"};
    kit::Timer guestPollTimer{6000};
    kit::Timer approvalPopupOpenTimer{100};
    kit::Timer approvalPopupRestackTimer{100};
    // Takes the members above, so it must come after them, since C++ builds members in declaration
    // order.
    ui::GuestNotifications guests{{channel, catalogue, texts, NotificationListView,
                                   ShowNotificationListView, guestPollTimer, approvalPopupOpenTimer,
                                   approvalPopupRestackTimer, host}};
};

TEST_F(GuestNotificationsTest, EachWaitingGuestGetsAStayOnTopPopUpWithItsNameDecoded) {
    ui::TextSinks{catalogue, texts}.setEnglish();
    // Approve's caption comes from the control texts and Ignore's from the message catalogue,
    // while Block keeps its English default, as the checks below show.
    texts.set({"TFormAdvanced", "btnApprove", ui::TargetKind::Caption}, "Zulassen");
    catalogue.set(ui::Msg::btnIgnore_Caption, "Ignorieren");
    poll(kTwoWaiting);

    EXPECT_EQ(lastUrl(), kGetUrl);
    EXPECT_TRUE(logged("Get Notification."));
    EXPECT_EQ(NotificationListView.count(), 2);
    ASSERT_EQ(ShowNotificationListView.count(), 2);
    // The list keeps the name as received, entity and all, but uppercases the MAC. The pop-up
    // caption below carries the decoded name as UTF-8.
    EXPECT_EQ(ShowNotificationListView.cellText(0, 0), "Caf&#233; tablet");
    EXPECT_EQ(ShowNotificationListView.cellText(0, 1), "AA:BB:CC:DD:EE:0F");
    const auto open = guests.openNotices();
    ASSERT_EQ(open.size(), 2u);
    const TFormApproveNotice& cafe = *open[0];
    EXPECT_EQ(cafe.LabApproveNoticeMsg1.caption(),
              "Caf\xC3\xA9 tablet wants to connect to the Internet.");
    EXPECT_EQ(open[1]->LabApproveNoticeMsg1.caption(), "Laptop wants to connect to the Internet.");
    EXPECT_TRUE(cafe.stayOnTop());
    EXPECT_EQ(cafe.caption(), "Approve Notice");
    EXPECT_EQ(cafe.btnApprove.caption(), "Zulassen");
    EXPECT_EQ(cafe.btnIgnore.caption(), "Ignorieren");
    EXPECT_EQ(cafe.btnBlock.caption(), "Block");
    EXPECT_TRUE(logged("ShowNotificationListView - UserName :Caf&#233; tablet"));
    EXPECT_TRUE(logged("ShowNotificationListView - MAC address :AA:BB:CC:DD:EE:0F"));
}

TEST_F(GuestNotificationsTest, APopUpTakesTheLanguagesCharacterSet) {
    // Only the number's passing through unchanged to the pop-up font is checked.
    host.charset = 134;
    poll(kTwoWaiting);
    ASSERT_EQ(guests.openNotices().size(), 2u);
    EXPECT_EQ(guests.openNotices()[0]->fontCharset(), 134);
}

TEST_F(GuestNotificationsTest, AGuestAlreadyShownIsNotShownAgainWhenThePollReportsItAgain) {
    poll(kTwoWaiting);
    poll(kTwoWaiting);
    // Laptop was already shown by the first poll, so only Phone is new: it opens a third pop-up
    // and a third row, and the repeated entries open nothing.
    poll("Laptop,00:11:22:33:44:55,5\nPhone,00:11:22:33:44:77,5");
    const auto open = guests.openNotices();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[2]->userName(), "Phone");
    EXPECT_EQ(ShowNotificationListView.count(), 3);
}

// Two guests may carry the same name: each has its own pop-up, and a decision on one sends its
// own MAC and leaves the other's pop-up and rows.
TEST_F(GuestNotificationsTest, GuestsOfTheSameNameAreToldApartByTheirMac) {
    poll("Phone,00:11:22:33:44:55,5\nPhone,00:11:22:33:44:77,5");
    const auto open = guests.openNotices();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->macText(), "00:11:22:33:44:55");
    EXPECT_EQ(open[1]->macText(), "00:11:22:33:44:77");

    // Reply for the set request that the click sends.
    http.queueOk("");
    open[0]->btnApprove.click();
    // Only the clicked pop-up's MAC goes out, with code 1 for approve. The other guest's pop-up
    // and its row in each list stay.
    EXPECT_EQ(lastUrl(), "http://router.test/utilityRequest.cgi?action_mode=set_notification"
                         "&notification_count=1&notification1=00:11:22:33:44:55,1");
    const auto left = guests.openNotices();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->macText(), "00:11:22:33:44:77");
    EXPECT_EQ(ShowNotificationListView.count(), 1);
    EXPECT_EQ(NotificationListView.count(), 1);
}

TEST_F(GuestNotificationsTest, DecisionsSendTheExactAnswerAndThePopUpGoes) {
    // Pairs each button name, or "close" for the window's close box, with the code the set request
    // must carry. Closing sends the same 4 as Ignore.
    const std::pair<const char*, std::string> choices[] = {
        {"btnApprove", "1"}, {"btnBlock", "2"}, {"btnIgnore", "4"}, {"close", "4"}};
    for (const auto& [choice, code] : choices) {
        SCOPED_TRACE(choice);
        // The same guest opens a new pop-up each round, so a guest already decided is no longer
        // held as shown.
        poll("Caf&#233; tablet,aa:bb:cc:dd:ee:0f,5");
        ASSERT_EQ(guests.openNotices().size(), 1u);
        TFormApproveNotice& notice = *guests.openNotices()[0];
        const int staleBefore = host.staleMarks;
        http.queueOk("");
        if (std::string(choice) == "close")
            notice.close();
        else
            notice.find<kit::Button>(choice)->click();
        // The MAC goes out uppercased, as the list shows it, though the poll sent it in lowercase.
        EXPECT_EQ(lastUrl(), "http://router.test/utilityRequest.cgi?action_mode=set_notification"
                             "&notification_count=1&notification1=AA:BB:CC:DD:EE:0F," +
                                 code);
        EXPECT_TRUE(guests.openNotices().empty());
        EXPECT_EQ(NotificationListView.count(), 0);
        EXPECT_EQ(ShowNotificationListView.count(), 0);
        // Closing counts as Ignore; only a button marks the guest lists stale.
        EXPECT_EQ(host.staleMarks, staleBefore + (std::string(choice) == "close" ? 0 : 1));
    }
    EXPECT_TRUE(logged("Delete ShowNotificationListView"));
    EXPECT_TRUE(logged("Delete NotificationListView"));
}

TEST_F(GuestNotificationsTest, PollingResumesAfterADecisionOnlyWhileThePromptIsOn) {
    poll("Laptop,00:11:22:33:44:55,5\nPhone,00:11:22:33:44:77,5");
    // Enabled beforehand, so the second click shows a decision switching it off once the prompt is
    // off.
    guestPollTimer.setEnabled(true);
    http.queueOk("");
    guests.openNotices()[0]->btnIgnore.click();
    EXPECT_TRUE(guestPollTimer.enabled());
    // With the prompt on, a decision leaves both polling and the restack timer running.
    EXPECT_TRUE(approvalPopupRestackTimer.enabled());

    host.promptOn = false;
    http.queueOk("");
    guests.openNotices()[0]->btnIgnore.click();
    EXPECT_FALSE(guestPollTimer.enabled());
    EXPECT_FALSE(approvalPopupRestackTimer.enabled());
}

TEST_F(GuestNotificationsTest, NoPollWhileTheSiteSurveyWindowIsOpen) {
    host.surveyOpen = true;
    // Called directly, without poll(), because no reply is needed: nothing is sent at all.
    guests.pollWaitingGuests();
    EXPECT_EQ(http.requestCount(), 0u);
}

// One taskbar layout, with the expected top-left corners of the first two pop-ups.
struct EdgeCase {
    const char* what;
    platform::TaskbarPosition taskbar;
    std::pair<int, int> first;
    std::pair<int, int> second;
};

TEST_F(GuestNotificationsTest, PopUpsStackFromEachTaskbarEdgeAndRestackTheSameWayWhenOneCloses) {
    const int W = noticeSize().width;
    const int H = noticeSize().height;
    // Worked through for a pop-up 200 wide and 100 high. A bottom taskbar puts the first at (809,
    // 638) and the second above it at (809, 538), 15 pixels in from the right. A top one sets them
    // side by side under the bar, at (824, 30) and (624, 30). Left and right stack upward from the
    // screen bottom at 768, beside the bar, at x 60 or 764.
    const EdgeCase cases[] = {
        {"bottom",
         {TaskbarEdge::Bottom, {0, 738, 1024, 768}},
         {1024 - W - 15, 738 - H},
         {1024 - W - 15, 738 - 2 * H}},
        {"top", {TaskbarEdge::Top, {0, 0, 1024, 30}}, {1024 - W, 30}, {1024 - 2 * W, 30}},
        {"left", {TaskbarEdge::Left, {0, 0, 60, 768}}, {60, 768 - H}, {60, 768 - 2 * H}},
        {"right",
         {TaskbarEdge::Right, {964, 0, 1024, 768}},
         {964 - W, 768 - H},
         {964 - W, 768 - 2 * H}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all four layouts; each round ends with no pop-up open, so the next
        // round starts from the first place.
        host.taskbar = c.taskbar;
        poll(kTwoWaiting);
        ASSERT_EQ(places(), (std::vector<std::pair<int, int>>{c.first, c.second}));

        // The first closes: the other takes its place, beside the same edge.
        http.queueOk("");
        // Closing sends an Ignore, which needs its own reply; the pump then lets the 100 ms
        // restack timer run.
        guests.openNotices()[0]->close();
        kit::pumpWait(150, true);
        EXPECT_EQ(places(), (std::vector<std::pair<int, int>>{c.first}));

        http.queueOk("");
        guests.openNotices()[0]->close();
        kit::pumpWait(150, true);
        ASSERT_TRUE(guests.openNotices().empty());
    }
}

TEST_F(GuestNotificationsTest, FromTheSixthPopUpOnTheFirstPlaceIsReused) {
    const int H = noticeSize().height;
    std::string body;
    // The MACs end in 01 to 06, so each line is a distinct guest with status 5.
    for (int i = 1; i <= 6; ++i)
        body += "Guest" + std::to_string(i) + ",00:11:22:33:44:0" + std::to_string(i) + ",5\n";
    poll(body);
    const auto at = places();
    ASSERT_EQ(at.size(), 6u);
    // The fifth pop-up sits five heights above the work area's bottom, the highest place; the
    // sixth goes back to the first place instead of opening a sixth row.
    EXPECT_EQ(at[4].second, 738 - 5 * H);
    EXPECT_EQ(at[5], at[0]);
}

TEST_F(GuestNotificationsTest, EveryTextTargetOfThePopUpResolvesToADeclaredControl) {
    TFormApproveNotice notice;
    ui::ControlTexts all;
    // bindFormTexts returns the text targets it could not bind, so an empty result means every
    // target names a control the pop-up declares.
    EXPECT_TRUE(ui::bindFormTexts(all, notice).empty());
}

} // namespace
