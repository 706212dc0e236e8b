/*
 * Tests the driver control layer and what is built on it: enabling or disabling one device by
 * service name, reloading a driver, building registry multi-strings, switching an adapter's TCP/IP
 * settings to DHCP, and the reinstall sequence that waits for the router's CD. Drivers bundles a
 * virtual clock, a fake device list and a log so each object under test reports into one place.
 * DhcpSwitch and HostRepairs are built on that same DriverControl, so the fake's changes list
 * records the enables and disables they cause.
 */
#include "hostnet/DriverControl.h"
#include "hostnet/ChangeToDhcp.h"
#include "hostnet/MultiString.h"
#include "hostnet/Reinstall.h"

#include "TestRig.h"
#include "platform/fake/FakeSystemInfo.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using platform::FakeDevice;
using platform::NodeStatus;

// An enabled node: disableable, with no problem.
const NodeStatus kEnabled{platform::kDnDisableable, 0};
// A disabled node: it carries the problem flag with the disabled problem code.
const NodeStatus kDisabled{platform::kDnDisableable | platform::kDnHasProblem,
                           platform::kProblemDisabled};

struct Drivers {
    kit::testing::VirtualTime clock;
    platform::FakeDeviceControl devices;
    std::vector<std::string> log;
    // control is declared after devices and log, so both already exist when it is built from them.
    DriverControl control{devices, [this](const std::string& line) { log.push_back(line); }};
};

TEST(SetDeviceEnabled, ChangesOnlyAChangeableDeviceThatIsNotInTheWantedStateYet) {
    // A change is asked for only when the node is disableable, not yet in the wanted state and not
    // disabled by the hardware.
    const struct {
        const char* what;
        NodeStatus status;
        bool enable;
        bool result;
        size_t requests;
    } cases[] = {
        {"enable a disabled device", kDisabled, true, true, 1},
        {"disable an enabled device", kEnabled, false, true, 1},
        {"enable an enabled device", kEnabled, true, false, 0},
        {"disable a disabled device", kDisabled, false, false, 0},
        {"not disableable", {0, 0}, false, false, 0},
        {"disabled by the hardware",
         {platform::kDnDisableable | platform::kDnHasProblem, platform::kProblemHardwareDisabled},
         true,
         false,
         0},
    };
    for (const auto& c : cases) {
        Drivers d;
        d.devices.devices = {{"tcpip", kEnabled}, {"USB_RNDISX", c.status}};
        // The name is matched ignoring case: usb_rndisx finds USB_RNDISX.
        EXPECT_EQ(d.control.SetDeviceEnabled("usb_rndisx", c.enable), c.result) << c.what;
        EXPECT_EQ(d.devices.changes.size(), c.requests) << c.what;
        // The change goes to index 1, the matched node, not to tcpip before it.
        if (c.requests) {
            EXPECT_EQ(d.devices.changes[0].index, 1u) << c.what;
        }
        // No device list is left open after the call.
        EXPECT_EQ(d.devices.liveLists, 0) << c.what;
    }
}

TEST(SetDeviceEnabled, FailsWithoutADeviceListOrATarget) {
    Drivers d;
    d.devices.devices = {{"usb_rndisx", kDisabled}};
    d.devices.devices[0].statusReadable = false; // a node whose status cannot be read is skipped
    EXPECT_FALSE(d.control.SetDeviceEnabled("usb_rndisx", true));
    EXPECT_TRUE(d.devices.changes.empty());

    d.devices.devices[0].statusReadable = true;
    d.devices.devices[0].acceptsChange = false; // the class installer refuses
    // With the change refused, enabling fails and logs Unable to load the driver.
    EXPECT_FALSE(d.control.SetDeviceEnabled("usb_rndisx", true, true));
    EXPECT_EQ(d.log.back(), "Unable to load the driver.");

    // A device list that cannot be built fails before any node is looked at, and the failing call
    // is logged.
    d.devices.listFails = true;
    EXPECT_FALSE(d.control.SetDeviceEnabled("usb_rndisx", true, true));
    EXPECT_EQ(d.log.back(),
              "SetupDiGetClassDevs(NULL,NULL,NULL,DIGCF_PRESENT | DIGCF_ALLCLASSES) Failed");
}

TEST(ReloadDriver, DisablesThenEnablesAfterHalfASecond) {
    Drivers d;
    d.devices.devices = {{"e1000", kEnabled}};
    // The time between disable and enable shows as at least 500 ticks.
    const uint32_t start = kit::tickCount();
    EXPECT_TRUE(d.control.ReloadDriver("E1000"));
    EXPECT_GE(kit::tickCount() - start, 500u);
    ASSERT_EQ(d.devices.changes.size(), 2u);
    EXPECT_FALSE(d.devices.changes[0].enable);
    EXPECT_TRUE(d.devices.changes[1].enable);
    // After the reload the node has no problem flag, so it ends enabled.
    EXPECT_FALSE(d.devices.devices[0].status.status & platform::kDnHasProblem);

    // A driver that cannot be disabled is not reloaded.
    d.devices.devices[0].status = kDisabled;
    // A disabled node cannot be disabled, so the reload stops before any change and logs the
    // unload failure.
    EXPECT_FALSE(d.control.ReloadDriver("e1000"));
    EXPECT_EQ(d.log.back(), "Unable to unload the driver.");
    EXPECT_EQ(d.devices.changes.size(), 2u);
}

TEST(MultiStringBuilder, SplitsAtCommasAndCarriageReturnsAndDropsControls) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"0.0.0.0", std::string("0.0.0.0\0\0", 9)},
        {"", std::string("\0\0", 2)},
        {"10.0.0.1,10.0.0.2", std::string("10.0.0.1\0"
                                          "10.0.0.2\0\0",
                                          19)},
        {"a\rb\n\tc", std::string("a\0bc\0\0", 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildMultiString(c.text), c.bytes) << c.text;
}

class DhcpSwitchTest : public ::testing::Test {
  protected:
    // Class subkey 0007's Ndi key, whose Service value names the driver to reload.
    const std::string ndiPath = "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-"
                                "BFC1-08002BE10318}\\0007\\Ndi";
    // The adapter's TCP/IP interface key, holding the static settings that SwitchToDhcp replaces.
    const std::string tcpipPath =
        std::string("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\") +
        kWifiGuid;

    // Starts from a static setup: DHCP off, a name server and one address, mask and gateway, with
    // the athr driver as the only device, enabled.
    void SetUp() override {
        registry.createKey(platform::RegistryHive::LocalMachine, ndiPath)
            ->writeString("Service", "athr");
        auto tcpip = registry.createKey(platform::RegistryHive::LocalMachine, tcpipPath);
        tcpip->writeDword("EnableDHCP", 0);
        tcpip->writeString("NameServer", "8.8.8.8");
        tcpip->writeMultiString("IPAddress", {"192.168.1.23"});
        tcpip->writeMultiString("SubnetMask", {"255.255.255.0"});
        tcpip->writeMultiString("DefaultGateway", {"192.168.1.1"});
        d.devices.devices = {{"athr", kEnabled}};
    }

    // Reads a value from the interface key; a missing value comes back default-constructed.
    platform::RegistryValue stored(const std::string& name) {
        return registry.storedValue(platform::RegistryHive::LocalMachine, tcpipPath, name)
            .value_or(platform::RegistryValue());
    }

    // Widens each byte to two, the byte itself then a zero, the form the stored multi-strings are
    // expected in: 'a' becomes 0x61, 0x00.
    std::vector<uint8_t> wide(const std::string& bytes) {
        std::vector<uint8_t> out;
        for (char c : bytes) {
            out.push_back(uint8_t(c));
            out.push_back(0);
        }
        return out;
    }

    Drivers d;
    platform::FakeRegistry registry;
    // Logs into the same list as the driver control, so d.log.back() shows whichever wrote last.
    DhcpSwitch dhcp{registry, d.control,
                    [this](const std::string& line) { d.log.push_back(line); }};
};

TEST_F(DhcpSwitchTest, WritesAutomaticAddressingAndReloadsTheDriver) {
    EXPECT_TRUE(dhcp.SwitchToDhcp("0007", kWifiGuid));
    const platform::RegistryValue enable = stored("EnableDHCP");
    EXPECT_EQ(enable.type, platform::RegistryType::Dword);
    // EnableDHCP becomes the little-endian DWORD 1.
    EXPECT_EQ(enable.data, (std::vector<uint8_t>{1, 0, 0, 0}));
    const platform::RegistryValue nameServer = stored("NameServer");
    EXPECT_EQ(nameServer.type, platform::RegistryType::String);
    // NameServer stays a string value but is emptied.
    EXPECT_TRUE(nameServer.data.empty());
    for (const char* name : {"IPAddress", "SubnetMask"}) {
        EXPECT_EQ(stored(name).type, platform::RegistryType::MultiString);
        EXPECT_EQ(stored(name).data, wide(std::string("0.0.0.0\0\0", 9))) << name;
    }
    EXPECT_EQ(stored("DefaultGateway").type, platform::RegistryType::MultiString);
    EXPECT_EQ(stored("DefaultGateway").data, wide(std::string("\0\0", 2)));
    // Two changes: the athr driver disabled, then enabled.
    EXPECT_EQ(d.devices.changes.size(), 2u);
    EXPECT_EQ(d.log.back(), "ReloadDriver athr Success");
}

TEST_F(DhcpSwitchTest, RegistryIsStillRewrittenWhenTheDriverCannotBeReloaded) {
    // A status of 0 is not disableable, so the reload fails, yet the settings are still written
    // and the call still succeeds.
    d.devices.devices[0].status = {0, 0};
    EXPECT_TRUE(dhcp.SwitchToDhcp("0007", kWifiGuid));
    EXPECT_EQ(stored("EnableDHCP").data, (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(d.log.back(), "ReloadDriver athr Failed");
}

TEST_F(DhcpSwitchTest, KeysThatCannotBeOpenedChangeNothing) {
    EXPECT_FALSE(dhcp.SwitchToDhcp("0009", kWifiGuid)); // a driver without an Ndi subkey
    EXPECT_EQ(d.log.back(), "Open Reg : HKEY_LOCAL_MACHINE\\" +
                                std::string("SYSTEM\\CurrentControlSet\\Control\\Class\\"
                                            "{4D36E972-E325-11CE-BFC1-08002BE10318}\\0009\\Ndi") +
                                " Failed");

    // Denying the interface key fails after the Ndi key was read, with EnableDHCP left at 0 and no
    // driver change made.
    registry.denyAccess(platform::RegistryHive::LocalMachine, tcpipPath);
    EXPECT_FALSE(dhcp.SwitchToDhcp("0007", kWifiGuid));
    EXPECT_EQ(d.log.back(), "Open Reg : HKEY_LOCAL_MACHINE\\" + tcpipPath + " Failed");
    EXPECT_EQ(stored("EnableDHCP").data, (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_TRUE(d.devices.changes.empty());
}

// Records what Reinstall shows: showUpdating resets ticks and gauge to 0, and finish appends
// whether it gave up.
struct Notice : ReinstallNotice {
    void showUpdating() override {
        shown = true;
        ticks = gauge = 0;
    }
    int tickCounter() override { return ticks; }
    void setTickCounter(int value) override { ticks = value; }
    int gaugeProgress() override { return gauge; }
    void setGaugeProgress(int value) override { gauge = value; }
    void finish(bool gaveUp) override { finishes.push_back(gaveUp); }
    bool shown = false;
    // Stays -1 until showUpdating, so a test can tell the notice was never shown.
    int ticks = -1;
    int gauge = -1;
    std::vector<bool> finishes;
};

class ReinstallTest : public ::testing::Test {
  protected:
    ReinstallTest() {
        d.devices.devices = {{"usb_rndisx", kEnabled}};
        // Each timer tick runs one search of the drives.
        timer.onTimer = [this] { reinstall.searchForCdrom(); };
    }
    std::vector<std::string> hiddenCommands() {
        std::vector<std::string> commands;
        for (const auto& run : services.launcher.hidden)
            commands.push_back(run.program + " " + run.arguments);
        return commands;
    }

    Drivers d;
    platform::FakeHostNetServices services;
    platform::FakeSystemInfo systemInfo;
    Commands commands;
    Notice notice;
    // Each 1000 ms of virtual time is one tick of the search.
    kit::Timer timer{1000};
    platform::FakeRegistry registry;
    DhcpSwitch dhcp{registry, d.control, [](const std::string&) {}};
    HostRepairs repairs{d.control, dhcp, services.elevation, [](const std::string&) {}};
    Reinstall reinstall{
        {services.launcher, services.drives, systemInfo, repairs, commands, timer, notice}};
};

TEST_F(ReinstallTest, StartStopsTheServiceRebootsTheRouterAndWaitsForItsCd) {
    reinstall.start();
    EXPECT_EQ(hiddenCommands(),
              std::vector<std::string>{"C:\\Windows\\system32\\net.exe stop RtkDevSvc"});
    EXPECT_EQ(commands.reboots, 1);
    // The only device change at start is a disable.
    ASSERT_EQ(d.devices.changes.size(), 1u);
    EXPECT_FALSE(d.devices.changes[0].enable);
    EXPECT_TRUE(notice.shown);
    EXPECT_TRUE(timer.enabled());
}

TEST_F(ReinstallTest, EveryCdDriveWithTheMarkerStartsTheSetupProgram) {
    services.drives.addDrive("C:\\", platform::DriveType::Fixed);
    services.drives.addDrive("D:\\", platform::DriveType::CdRom);
    services.drives.addDrive("E:\\", platform::DriveType::CdRom);
    services.drives.addDrive("F:\\", platform::DriveType::Removable);
    // Only CD drives are searched: the marker on the fixed and removable drives is ignored.
    services.drives.files = {"C:\\QX410ZKP.ico", "F:\\QX410ZKP.ico"};
    reinstall.start();

    // Three ticks with no marker on any CD leave the gauge at 3, one per tick.
    d.clock.advance(3000);
    EXPECT_TRUE(services.launcher.shell.empty());
    EXPECT_EQ(notice.gauge, 3);

    services.drives.files.insert("D:\\QX410ZKP.ico");
    services.drives.files.insert("E:\\QX410ZKP.ico");
    d.clock.advance(1000);
    // Each CD drive with the marker starts Setup.exe from its own root with the Reinstall switch.
    ASSERT_EQ(services.launcher.shell.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::string root = i == 0 ? "D:\\" : "E:\\";
        EXPECT_EQ(services.launcher.shell[i].program, root + "Setup.exe");
        EXPECT_EQ(services.launcher.shell[i].arguments, "/z\"Reinstall\"");
        EXPECT_EQ(services.launcher.shell[i].directory, root);
    }
    EXPECT_EQ(hiddenCommands().size(), 3u); // stop, then a start per setup started
    EXPECT_EQ(hiddenCommands().back(), "C:\\Windows\\system32\\net.exe start RtkDevSvc");
    EXPECT_FALSE(timer.enabled());
    // Finding a CD sets the tick counter to 121, the give-up limit, and each setup started reports
    // finish with gaveUp false.
    EXPECT_EQ(notice.ticks, 121);
    EXPECT_EQ(notice.finishes, (std::vector<bool>{false, false}));
}

TEST_F(ReinstallTest, GivesUpAfter121TicksAndStartsTheServiceAgain) {
    reinstall.start();
    // After 121 ticks the gauge reads 99 and nothing has finished; the next tick gives up, starts
    // the service again and stops the timer.
    d.clock.advance(121 * 1000);
    EXPECT_TRUE(notice.finishes.empty());
    EXPECT_EQ(notice.gauge, 99);
    d.clock.advance(1000);
    EXPECT_EQ(notice.finishes, std::vector<bool>{true});
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(hiddenCommands().back(), "C:\\Windows\\system32\\net.exe start RtkDevSvc");
    EXPECT_TRUE(services.launcher.shell.empty());
}

} // namespace
} // namespace hostnet::testing
