// The guest pages of the advanced window, headless, against routersim over real HTTP: what
// they show is the router's, and what they change stays changed on the router.
#include "QuietPageHost.h"
#include "SimAdmin.h"
#include "SimChannel.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"
#include "kit/PageControl.h"
#include "ui/advanced/pages/GuestAccessPage.h"
#include "ui/advanced/pages/GuestManagementPage.h"

#include <gtest/gtest.h>

namespace {

// Only the hooks that this page host adds are stubbed here; the common hooks and the kept messages
// come from QuietHost.
class AccessHost : public QuietHost<ui::GuestAccessPageHost> {
  public:
    void setSurveyGuestPrompt(bool) override {}
    void editAccessCode(const std::string&) override {}
    void editGuestName(const std::string&) override {}
    void guestNetworkRead(const std::optional<channel::GuestNetwork>&) override {}
};

class ManagementHost : public QuietHost<ui::GuestManagementPageHost> {
  public:
    void clearOpenedOnGuestManagement() override {}
};

class GuestPagesAgainstSimTest : public ::testing::Test {
  protected:
    // The pages need the channel, so they are built in the body after simChannel. The form, page
    // control and tab sheets they attach to are members that already exist by then.
    GuestPagesAgainstSimTest() : admin(sim) {
        channel = simChannel(host, sim);
        access = std::make_unique<ui::GuestAccessPage>(accessSheet, *channel, catalogue, accessHost,
                                                       flags);
        management = std::make_unique<ui::GuestManagementPage>(managementSheet, *channel, catalogue,
                                                               managementHost, flags);
        form.show();
    }
    // Workers are waited for first, so no background read is still running when the headless
    // backend is reset.
    ~GuestPagesAgainstSimTest() override {
        kit::waitForWorkers();
        kit::headless().reset();
    }

    // Waits for background work, then pumps the event loop for 50, so that results handed back to
    // the UI are applied before the test looks at them.
    void settle() {
        kit::waitForWorkers();
        kit::pumpWait(50, true);
    }
    // Looks the guest up by MAC in the simulator's own state; -1 means the router lists no such
    // guest.
    int guestCode(const std::string& mac) {
        const nlohmann::json state = admin.state();
        for (const auto& guest : state["router"]["guests"])
            if (guest["mac"] == mac) return guest["code"].get<int>();
        return -1;
    }

    RouterSimProcess sim;
    SimAdmin admin;
    SimChannelHost host;
    ui::MessageCatalogue catalogue;
    ui::AdvancedFlags flags;
    AccessHost accessHost;
    ManagementHost managementHost;
    // Declaration order matters here: the page control takes the form, and each tab sheet takes
    // both the form and the page control.
    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet accessSheet{form, "TabSheetGuestApproval", pages};
    kit::TabSheet managementSheet{form, "TabSheetUserControl", pages};
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<ui::GuestAccessPage> access;
    std::unique_ptr<ui::GuestManagementPage> management;
};

TEST_F(GuestPagesAgainstSimTest, TheMethodChosenStaysOnTheRouter) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg=")); // "12345678"
    // refreshFromRouter runs on a worker thread, and settle collects its result before the fields
    // are read.
    kit::startThread([this] { access->refreshFromRouter(); });
    settle();
    EXPECT_EQ(access->EdtAccessCode.text(), "20250101");
    EXPECT_TRUE(access->RBGuestPrompt.checked());

    // Choosing the access-code method is applied at once. The single success message and
    // popup_enabled 0 in the simulator's state show that the router took it.
    access->RBAccessCode.click();
    EXPECT_EQ(accessHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(admin.state()["router"]["popup_enabled"], 0);
}

TEST_F(GuestPagesAgainstSimTest, AnApprovedGuestMovesToTheApprovedList) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg="));
    // Making the management sheet active is what loads its three lists from the router.
    pages.setActivePage(&managementSheet);
    settle();
    kit::ListView& unapproved = management->ListViewUserControl1;
    ASSERT_EQ(unapproved.count(), 1);
    // The caption is compared as UTF-8 bytes.
    EXPECT_EQ(unapproved.item(0).caption, "Caf\xC3\xA9 tablet");
    EXPECT_EQ(management->ListViewUserControl2.count(), 1);
    EXPECT_EQ(management->ListViewUserControl3.count(), 1);

    // Selecting the row and approving it must move the guest. The unapproved list empties, the
    // second list grows from 1 to 2, and the router's code for that MAC becomes 1.
    unapproved.pressItem(0);
    management->btnApprove.click();
    settle();
    EXPECT_EQ(managementHost.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(unapproved.count(), 0);
    EXPECT_EQ(management->ListViewUserControl2.count(), 2);
    EXPECT_EQ(guestCode("00:1D:0F:B0:00:02"), 1);
}

} // namespace
