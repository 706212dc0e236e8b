// The Ethernet WAN page and the PPPoE dialog, headless, against routersim over real HTTP: what
// Apply saves is what the next full refresh shows, PPPoE texts with spaces included.
#include "QuietPageHost.h"
#include "SimAdmin.h"
#include "SimChannel.h"
#include "channel/Channel.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"
#include "kit/PageControl.h"
#include "ui/advanced/pages/WanPage.h"

#include <gtest/gtest.h>

namespace {

// Appends each message text the page shows to messages, so a test can compare the whole sequence
// at once; the second argument is ignored.
class PageHost : public QuietHost<ui::WanPageHost> {
  public:
    void showMessageText(const std::string& text, int) override { messages.push_back(text); }
};

// Members are built in declaration order, so the simulator process is running before admin is
// bound to it, and form, pages and sheet exist before the constructor body builds the page that
// takes sheet.
class WanPageAgainstSimTest : public ::testing::Test {
  protected:
    // The channel is made in the body because it needs both host and sim; the PPPoE dialog is
    // built before the WAN page because the page takes it by reference.
    WanPageAgainstSimTest() : admin(sim) {
        channel = simChannel(host, sim);
        pppoe = std::make_unique<ui::TFormPPPoEAdvancedSettings>(*channel, catalogue, pageHost);
        page = std::make_unique<ui::WanPage>(sheet, *channel, catalogue, pageHost, flags, *pppoe);
    }
    // The destructor body runs before the members are destroyed, so the headless backend is reset
    // while the page, dialog, channel and simulator still exist.
    ~WanPageAgainstSimTest() override { kit::headless().reset(); }

    // The full refresh's step, with the fill it posts handled.
    void refresh() {
        page->refreshFromRouter();
        // The refresh only posts the fill, so the event loop is pumped here; without it the
        // widgets would still hold their old texts when the test reads them.
        kit::pumpWait(50, true);
    }

    RouterSimProcess sim;
    SimAdmin admin;
    SimChannelHost host;
    PageHost pageHost;
    ui::MessageCatalogue catalogue;
    ui::AdvancedFlags flags;
    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet sheet{form, "TabSheetWAN", pages};
    std::unique_ptr<channel::Channel> channel;
    std::unique_ptr<ui::TFormPPPoEAdvancedSettings> pppoe;
    std::unique_ptr<ui::WanPage> page;
};

TEST_F(WanPageAgainstSimTest, APppoeAccountWithSpacesIsSavedAndReadBackUnchanged) {
    // The login has to succeed first, because the refresh and Apply below both go through this
    // channel.
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg=")); // "12345678"
    refresh();
    // The simulator starts in automatic addressing, so PPPoE below is a real change.
    ASSERT_TRUE(page->RBWANAutomatic.checked());

    page->RBWANPPPoE.click();
    page->EdtPPPoEUserName.setText("john smith & co");
    page->PasswordEdtPPPoEPassword.setText("pass word=\"1\"");
    // Service name and idle time are typed into second here, but read back from first after the
    // refresh.
    pppoe->second.EdtServiceName.setText("my isp");
    pppoe->second.EdtIdleTime.setText("600");
    pppoe->show();
    // The dialog is shown and confirmed with OK before Apply, so Apply runs after the dialog has
    // been confirmed.
    pppoe->btnOK.click();
    page->btnWANApply.click();
    // Exactly one message is expected, the success key; any extra or error message makes the
    // vectors differ.
    ASSERT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Success1"});

    // Clearing these fields first means the checks below can only pass if the refresh filled them
    // again from the router.
    page->EdtPPPoEUserName.setText("");
    pppoe->first.EdtServiceName.setText("");
    refresh();
    EXPECT_TRUE(page->RBWANPPPoE.checked());
    EXPECT_EQ(page->EdtPPPoEUserName.text(), "john smith & co");
    EXPECT_EQ(page->EdtPPPoEPassword.text(), "pass word=\"1\"");
    EXPECT_EQ(pppoe->first.EdtServiceName.text(), "my isp");
    EXPECT_EQ(pppoe->first.EdtIdleTime.text(), "600");
}

TEST_F(WanPageAgainstSimTest, AStaticAddressIsSavedAndShownOnTheNextOpening) {
    ASSERT_TRUE(channel->sendCommand_SupervisorCode("MTIzNDU2Nzg="));
    refresh();
    page->RBWANStatic.click();
    page->WANIPAddrMemo.setText("192.168.50.010");
    page->WANMaskMemo.setText("255.255.255.0");
    page->GatewayMemo.setText("192.168.50.1");
    page->DNS1StaticMemo.setText("1.1.1.1");
    page->btnWANApply.click();
    ASSERT_EQ(pageHost.messages, std::vector<std::string>{"Mesg2_Success1"});

    // After the close, the page is switched back to automatic and the address is cleared, so the
    // checks below pass only if the refresh sets static mode and the address again.
    page->windowClosed();
    page->RBWANAutomatic.click();
    page->WANIPAddrMemo.clear();
    refresh();
    EXPECT_TRUE(page->RBWANStatic.checked());
    EXPECT_EQ(page->WANIPAddrMemo.text(), "192.168.50.10");
    EXPECT_EQ(page->GatewayMemo.text(), "192.168.50.1");
    EXPECT_EQ(page->DNS1StaticMemo.text(), "1.1.1.1");
    EXPECT_TRUE(page->WANIPAddrMemo.visible());
    // The simulator's last logged request must be the WAN query, which shows the refresh read its
    // values over HTTP.
    EXPECT_EQ(admin.requests().back()["target"], "/utilityRequest.cgi?action_mode=get_wan_info");
}

} // namespace
