/*
 * Checks with the real iptables inside a network namespace that a report of a MAC on wlan0.1 adds
 * a mangle MARK rule for it, and that a later report of the same MAC on wlan0 removes the rule.
 * The test is skipped when namespaces or iptables are unavailable.
 */
#include "guestwatch_fixture.h"
#include "netns.h"

TEST_F(GuestwatchTest, PlacesAndRemovesRealMarkRulesInANetworkNamespace) {
    std::string reason = netns_unavailable_reason();
    if (reason.empty() && !on_path("iptables")) reason = "needs iptables";
    if (!reason.empty()) GTEST_SKIP() << reason;
    NetnsHolder netns;
    ASSERT_TRUE(netns.ready());
    {
        // Netlink is per namespace: the kernel stand-in must live beside the daemon.
        InsideNetns inside(netns);
        kernel = std::make_unique<KernelStandIn>();
    }
    const std::string mac = "02:00:00:00:00:63";
    auto rule_present = [&] {
        return netns.run({"iptables", "-t", "mangle", "-C", "PREROUTING", "-m", "mac",
                          "--mac-source", mac, "-j", "MARK", "--set-mark", "99"}) == 0;
    };
    // The rule must be absent beforehand, so its later presence comes from the daemon.
    ASSERT_FALSE(rule_present());

    start(netns.pid());
    expect_startup(0);
    ASSERT_TRUE(kernel->report(daemon, "wlan0.1>" + mac));
    EXPECT_TRUE(eventually(rule_present));
    ASSERT_TRUE(kernel->report(daemon, "wlan0>" + mac));
    EXPECT_TRUE(eventually([&] { return !rule_present(); }));
}
