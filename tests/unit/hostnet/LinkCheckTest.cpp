/*
 * Tests LinkCheck::check, which reports whether the link to the router works and, when it does
 * not, starts what may bring it back: the adapter scan timer, the join timer, a connect wait, a
 * static address warning or the supervisor code dialog. The interactive flag decides whether
 * anything is shown to the user. Each test reaches the router over Wi-Fi, with or without DHCP,
 * and sets the router's host number to make this computer host or not.
 */
#include "TestRig.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using platform::kIfTypeIeee80211;

class LinkCheckTest : public ::testing::Test {
  protected:
    // Sets the Wi-Fi adapter and scans, then clears the log so only the check's own lines are
    // looked for.
    void overWifi(bool dhcp, const std::string& routerHostNumber) {
        rig.services.ipHelper.setAdapters(
            {adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.23"}, "192.168.1.1", dhcp)});
        rig.scan();
        rig.commands.routerHostNumber = routerHostNumber;
        rig.log.clear();
    }
    Rig rig;
};

TEST_F(LinkCheckTest, NoAdapterStartsTheScanTimerAndOnlyInteractiveShowsTheConnectWait) {
    // A scan with no adapters leaves nothing to reach the router by.
    rig.scan();
    EXPECT_FALSE(rig.linkCheck.check(false));
    // Even a non-interactive failed check turns the adapter scan timer on so adapters are looked
    // for again.
    EXPECT_TRUE(rig.timerGetAdapterInfo.enabled());
    EXPECT_EQ(rig.seams.connectWaits, 0);
    EXPECT_FALSE(rig.linkCheck.check(true));
    EXPECT_EQ(rig.seams.connectWaits, 1);
    EXPECT_EQ(rig.seams.supervisorDialogs, 0);
}

TEST_F(LinkCheckTest, HostSucceedsAndStopsTheJoinTimer) {
    overWifi(true, "1A2B3C4D");
    // Turned on first so the test sees a successful check stop it.
    rig.timerConnectPathwise.setEnabled(true);
    for (bool interactive : {false, true}) {
        EXPECT_TRUE(rig.linkCheck.check(interactive));
        EXPECT_FALSE(rig.timerConnectPathwise.enabled());
    }
    EXPECT_EQ(rig.seams.connectWaits + rig.seams.joins + rig.seams.staticWarnings, 0);
    // Both lines come from the DHCP server lookup; the second names the gateway 192.168.1.1.
    EXPECT_TRUE(rig.logged("Try to get CurrentDHCPServer."));
    EXPECT_TRUE(rig.logged("Cannot get CurrentDHCPServer : 192.168.1.1"));
}

TEST_F(LinkCheckTest, NotHostFailsSilentlyOrStartsWhatBringsTheLinkBack) {
    // Each row is the interactive flag and DHCP, then the expected static warnings, joins, connect
    // waits and join timer state.
    const struct {
        bool interactive;
        bool dhcp;
        int warnings, joins, waits;
        bool joinTimer;
    } cases[] = {
        {false, true, 0, 0, 0, false},
        {false, false, 0, 0, 0, false},
        {true, false, 1, 0, 0, false}, // static address: the warning, nothing else
        {true, true, 0, 1, 1, true},
    };
    for (const auto& c : cases) {
        // A fresh Rig per row, since counters and timers would carry over.
        Rig fresh;
        fresh.services.ipHelper.setAdapters(
            {adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.23"}, "192.168.1.1", c.dhcp)});
        fresh.scan();
        fresh.commands.routerHostNumber = "0BADF00D";
        EXPECT_FALSE(fresh.linkCheck.check(c.interactive));
        EXPECT_EQ(fresh.seams.staticWarnings, c.warnings);
        EXPECT_EQ(fresh.seams.joins, c.joins);
        EXPECT_EQ(fresh.seams.connectWaits, c.waits);
        EXPECT_EQ(fresh.timerConnectPathwise.enabled(), c.joinTimer);
    }
}

TEST_F(LinkCheckTest, AsksForTheSupervisorCodeWithoutASessionUnlessAnotherDialogHasIt) {
    overWifi(true, "1A2B3C4D");
    // Without a session token, a host check opens the supervisor dialog once.
    rig.commands.token = false;
    rig.linkCheck.check(false);
    EXPECT_EQ(rig.seams.supervisorDialogs, 1);
    EXPECT_TRUE(rig.logged("FormAdministration->Show1"));

    // Neither an open supervisor dialog nor connection trouble lets a second dialog open, so the
    // count stays at 1.
    rig.state.supervisorDialogOpen = true;
    rig.linkCheck.check(false);
    rig.state.supervisorDialogOpen = false;
    rig.state.connectionTrouble = true;
    rig.linkCheck.check(false);
    EXPECT_EQ(rig.seams.supervisorDialogs, 1);
}

} // namespace
} // namespace hostnet::testing
