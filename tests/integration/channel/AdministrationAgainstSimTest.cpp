// The Administration page, headless on virtual time, against routersim over real HTTP: the
// operation mode poll, the firmware check against its download server and the upload.
#include "ScratchFolder.h"
#include "SimAdmin.h"
#include "SimChannel.h"
#include "advanced/pages/FakeAdministrationPageHost.h"
#include "channel/Channel.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/PageControl.h"
#include "kit/TestInput.h"
#include "kit/VirtualTime.h"
#include "platform/http/SystemHttp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wires the real channel and page to a routersim process over loopback HTTP, with virtual time
// driving the page's timers.
class AdministrationAgainstSimTest : public ::testing::Test {
  protected:
    // Member order matters: admin, routerAddress and host all need sim built before them, and the
    // page needs the channel and the sheet, so it is made here in the body.
    AdministrationAgainstSimTest() : admin(sim) {
        channel::ChannelSetup setup;
        setup.routerHost = routerAddress;
        setup.httpClients = platform::systemHttpClients();
        channel = std::make_unique<channel::Channel>(channelHost, setup);
        page = std::make_unique<ui::AdministrationPage>(sheet, *channel, catalogue, host, flags);
        host.server = routerAddress;
        host.tempFolder = folder.path();
        form.show();
    }
    // Resets the headless backend so no backend state carries into the next test.
    ~AdministrationAgainstSimTest() override { kit::headless().reset(); }

    // Enters the supervisor code and reads the firmware version, then clears the sim's log, so
    // targets() shows only what the test itself sends.
    void SetUp() override {
        ASSERT_TRUE(channel->sendCommand_SupervisorCode(kSimCodeBase64));
        page->refreshVersion();
        settle();
        admin.clearRequests();
    }

    // Waits for the workers, then processes pending messages; the tests call it after every step
    // that starts background work.
    void settle() {
        kit::waitForWorkers();
        kit::processMessages();
    }

    // The request paths the sim logged, in the order admin.requests() lists them.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const auto& request : admin.requests())
            out.push_back(SimAdmin::bytes(request["target"]));
        return out;
    }

    // Declared first, so it is constructed before every other member and destroyed after them.
    kit::testing::VirtualTime time;
    RouterSimProcess sim;
    SimAdmin admin;
    std::string routerAddress = "127.0.0.1:" + std::to_string(sim.port());
    SimChannelHost channelHost;
    std::unique_ptr<channel::Channel> channel;
    FakeAdministrationPageHost host{platform::systemHttpClients(), routerAddress,
                                    platform::systemHttpClients()};
    ScratchFolder folder;
    ui::AdvancedFlags flags;
    ui::MessageCatalogue catalogue;
    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet sheet{form, "TabSheetAdministration", pages};
    std::unique_ptr<ui::AdministrationPage> page;
    // Counts the "close" events the host logged.
    int windowCloses() const {
        return static_cast<int>(
            std::count(host.windowEvents.begin(), host.windowEvents.end(), "close"));
    }
};

// The sim reports the new mode only at the third get_state. advance(0) lets the set go out, and
// the success message appears only after 15 s of virtual time, with one set and three polls
// recorded.
TEST_F(AdministrationAgainstSimTest, AModeChangeIsConfirmedOnTheThirdPoll) {
    admin.setState({{"settings", {{"op_mode_polls", 3}}}});
    page->takeOperationMode(0);
    kit::testing::click(page->RBModeBridge);
    time.advance(0);
    time.advance(10000);
    EXPECT_TRUE(host.messages.empty());
    time.advance(5000);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"/utilityRequest.cgi?action_mode=set_op_mode&sw_bridge=1",
                                        "/utilityRequest.cgi?action_mode=get_state",
                                        "/utilityRequest.cgi?action_mode=get_state",
                                        "/utilityRequest.cgi?action_mode=get_state"}));
    EXPECT_TRUE(page->ethernetAdapterMode());
}

TEST_F(AdministrationAgainstSimTest, ACheckFindsDownloadsAndUploadsTheNewerFirmware) {
    EXPECT_EQ(page->LabFWVersionValue.caption(), "3.0.0.9");
    page->btnCheckClick();
    settle();
    EXPECT_EQ(page->ansiDownloadFileDestTrx.caption(), folder.file("QX-410ZKP_3-0-1-0.trx"));
    time.advance(100); // uploadStartTimer asks, and the image goes up
    settle();
    EXPECT_TRUE(host.called("asked to upgrade"));
    EXPECT_TRUE(host.called("firmware progress 1800"));
    EXPECT_FALSE(host.called("upload failed"));
    EXPECT_EQ(windowCloses(), 1);
    const nlohmann::json state = admin.state();
    EXPECT_EQ(state["counters"]["firmware_uploads"], 1);
    EXPECT_EQ(state["router"]["versions"]["firmver"], "3.0.1.0");
    EXPECT_EQ(page->imageVersion(), "3.0.1.0");
}

// A 4096-byte image with a foreign 4-byte header tag, though it names the right model at offset
// 36, is refused with Mesg_UpgradeFW3 before any request is sent or any window is closed.
TEST_F(AdministrationAgainstSimTest, AForeignImageNeverReachesTheRouter) {
    std::string image(4096, '\0');
    image.replace(0, 4, "XTLK");
    image.replace(36, 9, "QX-410ZKP");
    folder.write("foreign.trx", image);
    page->EdtFWFile.setText(folder.file("foreign.trx"));
    page->btnUploadClick();
    settle();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Mesg_UpgradeFW3"});
    EXPECT_TRUE(admin.requests().empty());
    EXPECT_EQ(windowCloses(), 0);
}

} // namespace
