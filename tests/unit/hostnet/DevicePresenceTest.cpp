/*
 * Tests how the presence handler reacts to device-change notices. A nodes-changed notice re-reads
 * the adapters; a router newly found on USB starts a timer that about five seconds later opens the
 * site survey window and starts the host session, and the router leaving closes its windows. The
 * fixture gives the Rig the computer's Wi-Fi and the router's USB class entries, scans once
 * without the router and then clears the log, so each test starts from a known adapter set with an
 * empty log.
 */
#include "TestRig.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using platform::kIfTypeEthernet;
using platform::kIfTypeIeee80211;

// A computer with its own Wi-Fi; the router's USB network function comes and goes.
class DevicePresenceTest : public ::testing::Test {
  protected:
    DevicePresenceTest() {
        rig.classEntry("0007", kWifiGuid, "PCI\\VEN_168C&DEV_002B", "Atheros Wireless");
        rig.classEntry("0012", kUsbGuid, "USB\\VID_3E71&PID_0A21", "QX-410ZKP USB Network");
        withoutRouter();
        rig.scan();
        rig.log.clear();
        // logTimes runs parallel to log, so both are cleared together.
        rig.logTimes.clear();
    }

    void withoutRouter() {
        rig.services.ipHelper.setAdapters(
            {adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.20"}, "192.168.1.1")});
    }
    void withRouter(const std::string& routerGateway = "192.168.10.1") {
        rig.services.ipHelper.setAdapters(
            {adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.20"}, "192.168.1.1"),
             adapter(kUsbGuid, kIfTypeEthernet, {"192.168.10.100"}, routerGateway)});
    }
    void devNodesChanged() { rig.presence.OnDeviceChange(kDbtDevNodesChanged, DeviceBroadcast()); }

    // Gives the virtual time of the first logged line equal to line, read from logTimes at the
    // same index; a line never logged fails the test and yields 0.
    uint32_t timeOf(const std::string& line) {
        for (size_t i = 0; i < rig.log.size(); ++i)
            if (rig.log[i] == line) return rig.logTimes[i];
        ADD_FAILURE() << "not logged: " << line;
        return 0;
    }

    Rig rig;
};

TEST_F(DevicePresenceTest, RouterArrivingOnUsbOpensTheSiteSurveyOnceFiveSecondsLater) {
    withRouter();
    devNodesChanged();
    ASSERT_TRUE(rig.lists.routerOnUsb());
    EXPECT_EQ(rig.adapters.current().dhcpServer, "192.168.10.1");
    EXPECT_TRUE(rig.seams.trayClickTimes.empty());
    EXPECT_EQ(rig.state.deviceChangeCount, 1);

    // Nothing is opened during devNodesChanged itself; advancing the virtual clock fires the
    // pending timer.
    rig.clock.advance(10000);
    ASSERT_EQ(rig.seams.trayClickTimes.size(), 1u);
    // The timer started right after the refresh that found the router.
    const uint32_t delay = rig.seams.trayClickTimes[0] - timeOf("GetAdapterInfo1");
    EXPECT_GE(delay, 5000u);
    EXPECT_LE(delay, 5020u);
    EXPECT_EQ(rig.state.hostRole, kHostRoleHost);
    EXPECT_EQ(rig.seams.versionChecks, 1);
    EXPECT_TRUE(rig.state.hostSessionStarted);
    EXPECT_EQ(rig.commands.sentHostNumbers, std::vector<std::string>{"1A2B3C4D"});
    // Once the host session has started, the adapter-info timer is off.
    EXPECT_FALSE(rig.timerGetAdapterInfo.enabled());

    // Further node changes while the router stays selected start nothing again.
    devNodesChanged();
    rig.clock.advance(20000);
    EXPECT_EQ(rig.seams.trayClickTimes.size(), 1u);
    // The count keeps rising with each notice while the router stays present.
    EXPECT_EQ(rig.state.deviceChangeCount, 2);
    EXPECT_FALSE(rig.state.routerGone);
}

TEST_F(DevicePresenceTest, RouterLeavingClosesTheWindowsAndMarksItGone) {
    withRouter();
    devNodesChanged();
    rig.clock.advance(10000);
    rig.seams.surveyClosed = false; // the site survey window is open

    withoutRouter();
    devNodesChanged();
    // The advanced window and the open survey window are each closed once.
    EXPECT_EQ(rig.seams.advancedClosed, 1);
    EXPECT_EQ(rig.seams.surveyClosings, 1);
    EXPECT_TRUE(rig.logged("FormSiteSurvey->Close1"));
    EXPECT_TRUE(rig.state.routerGone);
    EXPECT_EQ(rig.state.deviceChangeCount, 1); // reset to 0, then this change counted
    // The Wi-Fi adapter becomes the selection again.
    EXPECT_EQ(rig.lists.selectedItem(AdapterColumn::ComboBoxAdapterName), kWifiGuid);
}

TEST_F(DevicePresenceTest, RouterWithoutAnAddressYetIsRefreshedThreeTimesMore) {
    withRouter("0.0.0.0");
    devNodesChanged();
    EXPECT_EQ(rig.count("GetAdapterInfo1"), 1);
    EXPECT_EQ(rig.count("GetAdapterInfo2"), 3);
    EXPECT_TRUE(rig.logged("Cannot get CurrentDHCPServer : 0.0.0.0"));
    EXPECT_TRUE(rig.seams.initializingShown);
    EXPECT_TRUE(rig.timerGetAdapterInfo.enabled());

    // With the address there after the first refresh, no extra refresh is made.
    Rig other;
    // A separate Rig without the fixture's scan, holding only the USB adapter, whose address is
    // there at once.
    other.classEntry("0012", kUsbGuid, "USB\\VID_3E71&PID_0A21", "QX-410ZKP USB Network");
    other.services.ipHelper.setAdapters(
        {adapter(kUsbGuid, kIfTypeEthernet, {"192.168.10.100"}, "192.168.10.1")});
    other.presence.OnDeviceChange(kDbtDevNodesChanged, DeviceBroadcast());
    EXPECT_EQ(other.count("GetAdapterInfo2"), 0);
    EXPECT_FALSE(other.seams.initializingShown);
}

TEST_F(DevicePresenceTest, ArrivalAndRemovalNoticesOnlyLog) {
    const struct {
        uint32_t event;
        DeviceBroadcast broadcast;
        const char* line; // nullptr: not even logged
    } cases[] = {
        {kDbtDeviceArrival, {kDbtDevtypNet, 0}, "DBT_DEVICEARRIVAL: iDeviceChangeMesg0"},
        {kDbtDeviceRemoveComplete,
         {kDbtDevtypDevnode, 2},
         "DBT_DEVICEREMOVECOMPLETE: iDeviceChangeMesg0"},
        {kDbtDeviceArrival, {2, 0}, nullptr},             // a volume
        {kDbtDeviceArrival, {kDbtDevtypNet, 1}, nullptr}, // other flags
    };
    withRouter();
    const int ipHelperCalls = rig.services.ipHelper.calls;
    // Only net or devnode notices are logged, and a net arrival with flags 1 is not; none of these
    // notices re-reads the adapters.
    for (const auto& c : cases) {
        rig.log.clear();
        rig.presence.OnDeviceChange(c.event, c.broadcast);
        EXPECT_EQ(rig.log, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
    rig.clock.advance(10000);
    // No IP Helper call and no opened window even though the router's adapter is present: these
    // notices only log.
    EXPECT_EQ(rig.services.ipHelper.calls, ipHelperCalls);
    EXPECT_FALSE(rig.lists.routerOnUsb());
    EXPECT_TRUE(rig.seams.trayClickTimes.empty());
}

TEST_F(DevicePresenceTest, NothingHappensWhileTheReinstallSearchesTheCd) {
    // While the CD search timer runs, every notice is ignored: nothing is logged, counted or read.
    rig.timerSearchCdrom.setEnabled(true);
    withRouter();
    const int ipHelperCalls = rig.services.ipHelper.calls;
    devNodesChanged();
    rig.presence.OnDeviceChange(kDbtDeviceArrival, {kDbtDevtypNet, 0});
    EXPECT_TRUE(rig.log.empty());
    EXPECT_EQ(rig.services.ipHelper.calls, ipHelperCalls);
    EXPECT_EQ(rig.state.deviceChangeCount, 0);
    EXPECT_FALSE(rig.timerGetAdapterInfo.enabled());
}

TEST_F(DevicePresenceTest, RefreshTellsTheSiteSurveyWindowHowTheRouterIsReached) {
    rig.seams.surveyWindowCreated = true;
    withRouter();
    // rig.scan refreshes directly; with the survey window created, each refresh passes on the link
    // the router is reached by.
    rig.scan();
    EXPECT_EQ(rig.seams.links, std::vector<std::string>{"USB"});
    EXPECT_EQ(rig.seams.trayClickTimes.size(), 1u); // the router arrived

    // With a reset in progress the router's return still updates the link but opens no window.
    rig.state.resetInProgress = true;
    withoutRouter();
    rig.scan();
    withRouter();
    rig.scan();
    // Arriving during a reset does not open the window; the link still shows USB.
    EXPECT_EQ(rig.seams.links, (std::vector<std::string>{"USB", "Wireless", "USB"}));
    EXPECT_EQ(rig.seams.trayClickTimes.size(), 1u);
}

TEST(DeviceBroadcastReading, ReadsTypeAndFlagsWordOfAFullHeaderOnly) {
    // The size comes first, the device type second and the flags word fourth.
    const uint32_t net[] = {20, kDbtDevtypNet, 0, 2, 0};
    const DeviceBroadcast read = readDeviceBroadcast(net);
    EXPECT_EQ(read.deviceType, kDbtDevtypNet);
    EXPECT_EQ(read.flagsWord, 2u);
    // A size of 12 is below a full header, so the type reads as 0, as it does for a null pointer.
    const uint32_t tooShort[] = {12, kDbtDevtypNet, 0, 0};
    EXPECT_EQ(readDeviceBroadcast(tooShort).deviceType, 0u);
    EXPECT_EQ(readDeviceBroadcast(nullptr).deviceType, 0u);
}

} // namespace
} // namespace hostnet::testing
