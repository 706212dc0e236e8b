/*
 * Tests how HostRoleDecision settles whether this computer is the router's host and how
 * HostSession then starts a host session. It also tests the helpers that turn the router's numbers
 * into profile codes, host numbers and DMZ addresses. Each test builds a Rig, makes the router
 * reachable over USB or Wi-Fi with a scan, sets the fake router commands, then calls decide before
 * start, because start acts only when the decided role is host. Results are read off the sends
 * recorded by the fake commands, the seams' counters and the log.
 */
#include "TestRig.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using platform::kIfTypeEthernet;
using platform::kIfTypeIeee80211;

// One Wi-Fi adapter whose gateway is the router, followed by the startup scan so the adapter lists
// hold it.
void reachRouterOverWifi(Rig& rig) {
    rig.services.ipHelper.setAdapters(
        {adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.10.23"}, "192.168.10.1")});
    rig.scan();
}

// Writes a class key entry for kUsbGuid, gives that GUID an Ethernet record on the router's
// subnet, then scans.
void reachRouterOnUsb(Rig& rig) {
    rig.classEntry("0012", kUsbGuid, "USB\\VID_3E71&PID_0A21", "QX-410ZKP USB Network");
    rig.services.ipHelper.setAdapters(
        {adapter(kUsbGuid, kIfTypeEthernet, {"192.168.10.100"}, "192.168.10.1")});
    rig.scan();
}

TEST(HostRole, DecidedByTheLinkAndTheRoutersHostNumber) {
    enum Link { None, Usb, Wifi };
    // Each row sets what the router answers to get_host and set_host, and the role decide must
    // return, store in state.hostRole and log.
    const struct {
        const char* what;
        Link link;
        bool getHostOk;
        const char* routerNumber;
        bool setHostOk;
        int role;
        std::vector<std::string> sent;
    } cases[] = {
        {"on USB", Usb, false, "0", false, kHostRoleHost, {}},
        {"no adapter", None, true, "0", true, kHostRoleNotHost, {}},
        {"router has no host yet", Wifi, true, "0", true, kHostRoleHost, {"1A2B3C4D"}},
        {"router refuses our number", Wifi, true, "0", false, kHostRoleNotHost, {"1A2B3C4D"}},
        {"we are its host", Wifi, true, "1A2B3C4D", true, kHostRoleHost, {}},
        {"another computer is", Wifi, true, "0BADF00D", true, kHostRoleNotHost, {}},
        {"get_host fails", Wifi, false, "0", true, kHostRoleCheckFailed, {}},
    };
    // A fresh Rig per row keeps sends and call counts from carrying over between rows.
    for (const auto& c : cases) {
        Rig rig;
        if (c.link == Usb) reachRouterOnUsb(rig);
        if (c.link == Wifi) reachRouterOverWifi(rig);
        rig.commands.getHostOk = c.getHostOk;
        rig.commands.routerHostNumber = c.routerNumber;
        rig.commands.setHostOk = c.setHostOk;
        // The scan logs too, so the log is cleared to make log.back() the line that decide wrote.
        rig.log.clear();
        EXPECT_EQ(rig.hostRole.decide(), c.role) << c.what;
        EXPECT_EQ(rig.state.hostRole, c.role) << c.what;
        // Our number 1A2B3C4D, from state.hostIdentity, is sent only when the router reports 0
        // over Wi-Fi, and it is recorded even when the router refuses it.
        EXPECT_EQ(rig.commands.sentHostNumbers, c.sent) << c.what;
        // get_host is asked exactly once over Wi-Fi and never on USB or with no adapter, so on USB
        // the role is host without asking the router.
        EXPECT_EQ(rig.commands.getHostCalls, c.link == Wifi ? 1 : 0) << c.what;
        // A failed check logs Not Host, the same line as a plain not-host answer.
        EXPECT_EQ(rig.log.back(), c.role == kHostRoleHost ? "Host" : "Not Host") << c.what;
    }
}

// hostNumberText keeps leading zeros: 0x00ab12cd becomes 00AB12CD, eight digits.
TEST(HostRole, IdentityIsEightUpperCaseHexDigits) {
    EXPECT_EQ(hostNumberText(0x00ab12cd), "00AB12CD");
    EXPECT_EQ(hostNumberText(0xFFFFFFFF), "FFFFFFFF");
}

TEST(HostSessionStart, OnUsbHandsTheRoutersPrivateNetworkToThisComputer) {
    Rig rig;
    reachRouterOnUsb(rig);
    // Auth and cipher fields of 4 and 4 map to codes 8 and 8, key index 2 is kept, and the
    // 70-character key is cut to 64.
    rig.commands.privateNetwork = {"QX-Private", 4, 4, 2, "wepkey", std::string(70, 'k')};
    // decide must run first, since start only acts for a host.
    rig.hostRole.decide();
    rig.hostSession.start();

    EXPECT_TRUE(rig.timerNotification.enabled()); // the pop-up setting is on
    EXPECT_EQ(rig.commands.sentHostNumbers, std::vector<std::string>{"1A2B3C4D"});
    EXPECT_EQ(rig.commands.dmz, std::vector<uint32_t>{0x640AA8C0}); // 192.168.10.100
    EXPECT_EQ(rig.seams.privateCopies, 1);
    ASSERT_EQ(rig.seams.profiles.size(), 1u);
    const HostProfile& profile = rig.seams.profiles[0];
    EXPECT_EQ(profile.ssid, "QX-Private");
    EXPECT_EQ(profile.key, std::string(64, 'k')); // WPA key, at most 64 characters
    EXPECT_EQ(profile.keyIndex, 2);
    EXPECT_EQ(profile.authCode, 8);
    EXPECT_EQ(profile.cipherCode, 8);
    // One profile added, one recorded and one pending export sent: each profile step runs once per
    // start.
    EXPECT_EQ(rig.seams.recorded.size(), 1u);
    EXPECT_EQ(rig.seams.exports, 1);
    EXPECT_TRUE(rig.logged("SendWirelessProfile_Thread - sendCommand_GuestApproval"));
}

TEST(HostSessionStart, OverWifiAddsTheProfileOnlyWhenNotJoinedToItAlready) {
    const struct {
        int osClass;
        std::optional<std::string> driverSsid; // NDIS answer on XP
        std::string nativeSsid;                // Native WiFi answer on Vista and 7
        std::string previousSsid;
        size_t profilesAdded;
    } cases[] = {
        {8, std::string("QX-Private"), "", "", 0}, {8, std::string("Home"), "", "", 1},
        {8, std::nullopt, "", "QX-Private", 0}, // the driver cannot say: the last SSID stands
        {12, std::nullopt, "QX-Private", "", 0},   {12, std::nullopt, "", "", 1},
    };
    for (const auto& c : cases) {
        // The same router answers are tried against both ways of reading the current SSID, chosen
        // by the Rig's OS class.
        Rig rig(c.osClass);
        // On XP the driver tells the medium; without it the adapter would not be chosen.
        auto& driver = rig.services.ndis.adapters["\\Device\\" + std::string(kWifiGuid)];
        driver.physicalMedium = 1;
        driver.ssid = c.driverSsid;
        reachRouterOverWifi(rig);
        rig.commands.routerHostNumber = "1A2B3C4D";
        ASSERT_EQ(rig.hostRole.decide(), kHostRoleHost);
        // The SSID the state last knew; the row with no driver answer relies on it.
        rig.state.currentSsid = c.previousSsid;
        rig.seams.nativeSsid = c.nativeSsid;
        rig.hostSession.start();
        // A profile is added only when the SSID read back is not the private network's QX-Private;
        // an empty native answer counts as not joined.
        EXPECT_EQ(rig.seams.profiles.size(), c.profilesAdded) << c.osClass << c.nativeSsid;
        EXPECT_EQ(rig.seams.recorded.size(), 1u);
        // Any NDIS adapter opened to read the SSID must be closed again by the end of start.
        EXPECT_EQ(rig.services.ndis.openAdapters, 0);
    }
}

TEST(HostSessionStart, SkippedWhenNotHostOrTheAdvancedWindowIsBusy) {
    Rig rig;
    reachRouterOverWifi(rig);
    rig.commands.routerHostNumber = "0BADF00D";
    rig.hostRole.decide();
    // Another computer is host, so start sends nothing and sets no DMZ.
    rig.hostSession.start();
    EXPECT_TRUE(rig.commands.dmz.empty());

    rig.commands.routerHostNumber = "1A2B3C4D";
    rig.hostRole.decide();
    // With the advanced window busy, start clears hostSessionStarted and sends nothing, even
    // though the role is now host.
    rig.seams.busy = true;
    rig.state.hostSessionStarted = true;
    rig.hostSession.start();
    EXPECT_FALSE(rig.state.hostSessionStarted);
    EXPECT_TRUE(rig.commands.dmz.empty());
}

TEST(HostSessionStart, FailuresStopThePopupsOrSkipTheProfileSteps) {
    Rig rig;
    reachRouterOnUsb(rig);
    rig.hostRole.decide();
    // Turned on first so the test can see start turn it off when get_guest_approval fails.
    rig.timerNotification.setEnabled(true);
    rig.commands.guestApprovalOk = false;
    // A failed get_private skips copying, adding, recording and exporting the profile.
    rig.commands.privateOk = false;
    rig.hostSession.start();
    EXPECT_FALSE(rig.timerNotification.enabled());
    EXPECT_EQ(rig.commands.dmz.size(), 1u); // set_host and set_dmz still go out
    EXPECT_TRUE(rig.seams.profiles.empty());
    EXPECT_TRUE(rig.seams.recorded.empty());
    EXPECT_EQ(rig.seams.exports, 0);
}

// Each pair is the router's code and the code it must map to.
TEST(HostProfileCodes, FollowTheRoutersSecurityCodes) {
    const int auth[][2] = {{0, 4},  {1, 1}, {2, 32}, {3, 2},  {4, 8}, {5, 64},
                           {6, 32}, {7, 8}, {8, 16}, {9, 16}, {10, 1}};
    for (const auto& c : auth)
        EXPECT_EQ(hostAuthCode(c[0]), c[1]) << c[0];
    const int cipher[][2] = {{0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 8}, {5, 8}, {6, 2}, {7, 1}};
    for (const auto& c : cipher)
        EXPECT_EQ(hostCipherCode(c[0]), c[1]) << c[0];

    // WEP uses the WEP key, and a key index of 3 passes through unchanged.
    PrivateNetwork wep{"W", 1, 6, 3, "abcde", "unused"};
    EXPECT_EQ(hostProfileFor(wep).key, "abcde");
    EXPECT_EQ(hostProfileFor(wep).keyIndex, 3);
    // A WEP key index of 0 from the router is the first key, never "-1" further on.
    PrivateNetwork wepFirst{"W", 1, 1, 0, "abcde", ""};
    EXPECT_EQ(hostProfileFor(wepFirst).keyIndex, 1);
    // An open network gets an empty key even though both key strings are filled in.
    PrivateNetwork open{"O", 1, 0, 0, "wep", "wpa"};
    EXPECT_EQ(hostProfileFor(open).key, "");
}

TEST(DmzAddress, DottedDecimalInTheAddressFormWithTheFirstOctetLowest) {
    EXPECT_EQ(dmzAddressFor("192.168.10.100"), 0x640AA8C0u);
    EXPECT_EQ(dmzAddressFor("10.1"), 0x0000010Au);
    EXPECT_EQ(dmzAddressFor(""), 0u);
}

} // namespace
} // namespace hostnet::testing
