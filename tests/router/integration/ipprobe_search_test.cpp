/*
 * Runs ipprobe inside a router network namespace, joined by a veth pair to an upstream namespace,
 * with a real duplicate-address arping. The tests check the address search: the first free
 * candidate is taken, all candidates taken ends with code 4, and a failing arping gives code 5
 * without claiming an address.
 */
#include "ipprobe_fixture.h"
#include "netns.h"

namespace {
// An arping that does duplicate-address detection the way the router's does: BusyBox's, or
// else iputils'. Returns the folder to put first on PATH, or "" when there is none.
std::string arping_folder(const TempDir& root) {
    std::string folder = root.path() + "/bin";
    for (const char* busybox : {"/bin/busybox", "/usr/bin/busybox"}) {
        if (access(busybox, X_OK) != 0) continue;
        // A symlink named arping makes BusyBox act as its arping applet, and root/bin is the
        // folder returned for the front of PATH.
        std::string link = root.file("bin/arping");
        if (symlink(busybox, link.c_str()) == 0) return folder;
    }
    // When iputils arping is already installed, the returned folder has nothing put in it, so
    // prepending it leaves the system arping in use.
    return run_command({"sh", "-c", "arping -V 2>&1 | grep -q iputils"}) == 0
               ? root.path() + "/nobin"
               : "";
}
} // namespace

// The router's LAN side and the upstream network, joined by a veth pair.
class IpprobeSearchTest : public IpprobeTest {
  protected:
    void SetUp() override {
        IpprobeTest::SetUp();
        std::string reason = netns_unavailable_reason();
        // arping_folder only runs when namespaces are available, and an empty result turns into a
        // skip.
        if (reason.empty() && (arping = arping_folder(root)).empty())
            reason = "needs BusyBox or iputils arping";
        if (!reason.empty()) GTEST_SKIP() << reason;
        ASSERT_TRUE(router.ready() && upstream.ready());
        // The pair is made in the test's own namespace, then each end is moved to its namespace by
        // the holder's pid.
        ASSERT_EQ(run_command({"ip", "link", "add", lan, "type", "veth", "peer", "name", wan}), 0);
        ASSERT_EQ(run_command({"ip", "link", "set", lan, "netns", std::to_string(router.pid())}),
                  0);
        ASSERT_EQ(run_command({"ip", "link", "set", wan, "netns", std::to_string(upstream.pid())}),
                  0);
        ASSERT_EQ(router.run({"ip", "link", "set", lan, "up"}), 0);
        ASSERT_EQ(upstream.run({"ip", "link", "set", wan, "up"}), 0);
        // ipprobe probes through the router's end of the pair.
        nvram_set("lan_ifname", lan.c_str());
        // 10.77.0.0/30: the candidates are .2, then .1; the upstream router is .2.
        write_file(root.file("proc/br_dhcpSubnet"), "0A4D0000 FFFFFFFC 0A4D0002\n");
    }
    void TearDown() override {
        // Normally the pair went with the namespaces; this catches a half-made setup.
        Launch remove;
        remove.argv = {"ip", "link", "del", lan};
        remove.output = "/dev/null";
        run(remove);
        IpprobeTest::TearDown();
    }

    NetnsHolder router, upstream;
    std::string lan = unique_interface_name('l'), wan = unique_interface_name('w');
    std::string arping;
};

TEST_F(IpprobeSearchTest, FindsTheFreeAddressBelowATakenOne) {
    ASSERT_EQ(upstream.run({"ip", "addr", "add", "10.77.0.2/30", "dev", wan}), 0);
    ASSERT_EQ(run_ipprobe(kWgetNoServer, arping, router.pid()), 0);
    // Candidate .2 answers from upstream, so the search moves on to .1, giving status 2, address
    // .1 and gateway .2.
    EXPECT_EQ(value("ipprobe_stat"), "2");
    EXPECT_EQ(value("tmp_br_ipaddr"), "10.77.0.1");
    EXPECT_EQ(value("tmp_br_gateway"), "10.77.0.2");
    EXPECT_NE(output().find(" \n**** ipaddr = 10.77.0.2\n \n**** yiaddr = 0A4D0001\n"),
              std::string::npos)
        << output();
}

TEST_F(IpprobeSearchTest, AllAddressesTakenEndsWithCode4) {
    ASSERT_EQ(upstream.run({"ip", "addr", "add", "10.77.0.2/30", "dev", wan}), 0);
    ASSERT_EQ(upstream.run({"ip", "addr", "add", "10.77.0.1/30", "dev", wan}), 0);
    ASSERT_EQ(run_ipprobe(kWgetNoServer, arping, router.pid()), 0);
    // Both candidates answer, so no address is claimed and the status is 4.
    EXPECT_EQ(value("ipprobe_stat"), "4");
    EXPECT_EQ(value("tmp_br_ipaddr"), "");
    EXPECT_EQ(value("tmp_br_gateway"), "10.77.0.2");
}

TEST_F(IpprobeSearchTest, AFailingArpingClaimsNoAddress) {
    // An interface that does not exist makes arping fail, which must give status 5 rather than the
    // all-taken 4.
    nvram_set("lan_ifname", "no-such-if0");
    ASSERT_EQ(run_ipprobe(kWgetNoServer, arping, router.pid()), 0);
    EXPECT_EQ(value("ipprobe_stat"), "5") << "no verdict, not a full subnet";
    EXPECT_EQ(value("tmp_br_ipaddr"), "");
    EXPECT_NE(output().find("[ipprobe] no arping verdict for 10.77.0.2\n"), std::string::npos)
        << output();
}
