// The approval pop-ups, headless, against routersim's waiting guests over real HTTP: the
// simulator's waiting guest gets a pop-up with its name decoded, and Approve ends its wait.
#include "SimAdmin.h"
#include "SimChannel.h"
#include "channel/Channel.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"
#include "kit/ListView.h"
#include "kit/Timer.h"
#include "ui/notices/GuestNotifications.h"

#include <gtest/gtest.h>

namespace {

// This host never closes, has no survey open and allows guest prompts, so nothing holds the
// pop-ups back.
class NoticeHost : public ui::ApproveNoticeHost {
  public:
    void log(const std::string&) override {}
    bool closing() override { return false; }
    bool siteSurveyOpen() override { return false; }
    bool taskbarPosition(platform::TaskbarPosition& position) override {
        // The taskbar takes the bottom 30 pixels of a 1024 x 768 screen. The work area ends at
        // 738, where the taskbar starts, so pop-ups are placed above it.
        position = {platform::TaskbarEdge::Bottom, {0, 738, 1024, 768}};
        return true;
    }
    platform::ScreenRect workArea() override { return {0, 0, 1024, 738}; }
    bool guestPromptOn() override { return true; }
    int languageCharset() override { return 0; }
    void guestDecisionMade(bool) override {}
};

class GuestsAgainstSimTest : public ::testing::Test {
  protected:
    GuestsAgainstSimTest() : admin(sim) {
        channel = simChannel(host, sim);
        // The notifications take every part by reference, so the list views, timers, host and
        // channel must outlive guests. As members declared before it, they do.
        guests = std::make_unique<ui::GuestNotifications>(ui::GuestNotificationParts{
            *channel, catalogue, texts, NotificationListView, ShowNotificationListView,
            guestPollTimer, approvalPopupOpenTimer, approvalPopupRestackTimer, noticeHost});
    }
    ~GuestsAgainstSimTest() override { kit::headless().reset(); }

    RouterSimProcess sim;
    SimAdmin admin;
    SimChannelHost host;
    NoticeHost noticeHost;
    ui::MessageCatalogue catalogue;
    ui::ControlTexts texts;
    kit::Form mainForm{"TFormMain"};
    kit::ListView NotificationListView{mainForm, "NotificationListView"};
    kit::ListView ShowNotificationListView{mainForm, "ShowNotificationListView"};
    kit::Timer guestPollTimer{6000};
    kit::Timer approvalPopupOpenTimer{100};
    kit::Timer approvalPopupRestackTimer{100};
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<ui::GuestNotifications> guests;
};

TEST_F(GuestsAgainstSimTest, TheWaitingGuestPopsUpDecodedAndApproveEndsItsWait) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg=")); // "12345678"
    guests->pollWaitingGuests();
    // Pumping for 300 lets the open timer, set to 100, fire, so the pop-up for the polled guest
    // exists before it is counted.
    kit::pumpWait(300, true);
    auto open = guests->openNotices();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->LabApproveNoticeMsg1.caption(),
              "Caf\xC3\xA9 tablet wants to connect to the Internet.");

    // The log is cleared so that the only request left is the one Approve sends.
    admin.clearRequests();
    open[0]->btnApprove.click();
    const auto requests = admin.requests();
    ASSERT_EQ(requests.size(), 1u);
    // One entry in all: the guest's MAC with the value 1.
    EXPECT_EQ(SimAdmin::bytes(requests[0]["target"]),
              "/utilityRequest.cgi?action_mode=set_notification&notification_count=1"
              "&notification1=00:1D:0F:B0:00:02,1");

    // Polled again, the router reports nobody waiting.
    guests->pollWaitingGuests();
    kit::pumpWait(300, true);
    // Once the router no longer reports the guest, both the pop-up and the notification list must
    // be empty.
    EXPECT_TRUE(guests->openNotices().empty());
    EXPECT_EQ(NotificationListView.count(), 0);
}

} // namespace
