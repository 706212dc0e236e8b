/*
 * Checks the repair path of HostRepairs: which --repair command lines are parsed and rebuilt,
 * whether a change is made in this process or handed to an elevated instance through
 * FakeElevation, how refused or failed elevations are reported, and how the elevated side carries
 * out a command line and answers with an exit code. The fixture wires one DriverControl and one
 * DhcpSwitch to fakes and shares them with HostRepairs. A test reads the result off the fake's
 * change list, the elevation's recorded runs or the log.
 */
#include "hostnet/HostRepairs.h"

#include "TestRig.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/hostnet/fake/FakeElevation.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using Args = std::vector<std::string>;

TEST(RepairRequest, OnlyTheKnownRepairsWithPlainNamesAreAccepted) {
    // The one accepted Windows-style hand-over path, and the base for the stream-suffix and
    // extra-argument cases below.
    const std::string handOver = "C:\\Users\\ann\\AppData\\Local\\Temp\\"
                                 "pathwise-handover-0123456789abcdef.tmp";
    // Each case is one command line and whether parseRepairArguments must accept it; every
    // accepted line must also rebuild exactly.
    const struct {
        Args arguments;
        bool accepted;
    } cases[] = {
        {{"--repair", "set-device", "usb_rndisx", "on"}, true},
        {{"--repair", "set-device", "athr", "off"}, true},
        {{"--repair", "switch-to-dhcp", "0007", kWifiGuid}, true},
        {{"--repair", "switch-to-dhcp", "0", kWifiGuid}, true},
        {{"--repair", "set-device", "usb_rndisx", "yes"}, false},
        {{"--repair", "set-device", "", "on"}, false},
        {{"--repair", "set-device", "a b", "on"}, false},
        {{"--repair", "set-device", "usb_rndisx"}, false},
        {{"--repair", "set-device", "usb_rndisx", "on", "extra"}, false},
        // A key id or adapter name with a separator would reach another registry key.
        {{"--repair", "switch-to-dhcp", "0007\\..\\0001", kWifiGuid}, false},
        {{"--repair", "switch-to-dhcp", "00007", kWifiGuid}, false},
        {{"--repair", "switch-to-dhcp", "0007", "{2222\\Parameters}"}, false},
        {{"--repair", "switch-to-dhcp", "0007", "eth0"}, false},
        {{"--repair", "format-disk", "c", "now"}, false},
        {{"--other", "set-device", "usb_rndisx", "on"}, false},
        {{"--repair", "read-profiles", handOver}, true},
        {{"--repair", "read-profiles", "/tmp/pathwise-handover-0123456789abcdef.tmp"}, true},
        // Only a hand-over file, by its full path: the elevated instance writes into it.
        {{"--repair", "read-profiles", "pathwise-handover-0123456789abcdef.tmp"}, false},
        {{"--repair", "read-profiles", "C:\\Windows\\win.ini"}, false},
        {{"--repair", "read-profiles", "C:\\Temp\\..\\pathwise-handover-0123456789abcdef.tmp"},
         false},
        {{"--repair", "read-profiles", "\\\\server\\share\\pathwise-handover-0123456789abcdef.tmp"},
         false},
        {{"--repair", "read-profiles", handOver + ":stream"}, false},
        {{"--repair", "read-profiles", "C:\\Temp\\pathwise-handover-0123456789abcdeg.tmp"}, false},
        {{"--repair", "read-profiles", handOver, "extra"}, false},
        {{"--repair", "read-profiles"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        RepairRequest request;
        // The last argument labels a failing case because it is usually the part that varies; an
        // empty line is shown as (none).
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
        EXPECT_EQ(parseRepairArguments(c.arguments, request), c.accepted) << shown;
        if (c.accepted) {
            // Rebuilding from the parsed request must give back the same arguments, so the list
            // handed to an elevated instance parses back to the same request.
            EXPECT_EQ(repairArguments(request), c.arguments) << shown;
        }
    }
}

// Members are built in declaration order, so logTo comes before the objects that log, drivers
// before dhcp, and both before repairs.
class HostRepairsTest : public ::testing::Test {
  protected:
    // usb_rndisx is the only device the fake device control knows, so every device change in these
    // tests acts on this one entry.
    HostRepairsTest() { devices.devices = {{"usb_rndisx", {platform::kDnDisableable, 0}}}; }

    kit::testing::VirtualTime clock;
    platform::FakeDeviceControl devices;
    platform::FakeRegistry registry;
    platform::FakeElevation elevation;
    std::vector<std::string> log;
    // Every object logs into log, so a test can compare the exact lines a call produced.
    LogFn logTo = [this](const std::string& line) { log.push_back(line); };
    DriverControl drivers{devices, logTo};
    DhcpSwitch dhcp{registry, drivers, logTo};
    HostRepairs repairs{drivers, dhcp, elevation, logTo};
};

// With elevation.isNeeded left as the fixture has it, the change goes straight to the fake device
// control: one change recorded and no elevated run.
TEST_F(HostRepairsTest, WithTheRightsAlreadyTheChangeIsMadeHere) {
    EXPECT_TRUE(repairs.setDeviceEnabled("usb_rndisx", false));
    EXPECT_EQ(devices.changes.size(), 1u);
    EXPECT_TRUE(elevation.runs.empty());
}

TEST_F(HostRepairsTest, WithoutTheRightsAnElevatedInstanceMakesTheChange) {
    // Once elevation is needed, each request becomes its --repair command line and is run elevated
    // in call order, and the local device control is never touched.
    elevation.isNeeded = true;
    EXPECT_TRUE(repairs.setDeviceEnabled("usb_rndisx", false));
    EXPECT_TRUE(repairs.switchToDhcp("0007", kWifiGuid));
    EXPECT_EQ(elevation.runs,
              (std::vector<Args>{{"--repair", "set-device", "usb_rndisx", "off"},
                                 {"--repair", "switch-to-dhcp", "0007", kWifiGuid}}));
    EXPECT_TRUE(devices.changes.empty());
}

TEST_F(HostRepairsTest, ARefusedOrFailedElevationIsAFailure) {
    elevation.isNeeded = true;
    // Each case pairs an elevation outcome and exit code with the log expected; nullptr means the
    // failure logs nothing.
    const struct {
        platform::ElevatedOutcome outcome;
        uint32_t exitCode;
        const char* logged;
    } cases[] = {
        {platform::ElevatedOutcome::Refused, 0,
         "Repair not made: administrator rights were refused."},
        {platform::ElevatedOutcome::Failed, 0,
         "Repair not made: the utility could not be started with administrator rights."},
        {platform::ElevatedOutcome::Ran, kRepairNotDone, nullptr},
        {platform::ElevatedOutcome::Ran, kRepairBadRequest,
         "Repair not made: the elevated utility refused it."},
    };
    // All cases share one fixture, so the log is cleared and the outcome and exit code are set
    // afresh before each call.
    for (const auto& c : cases) {
        log.clear();
        elevation.outcome = c.outcome;
        elevation.answerExitCode = c.exitCode;
        // Every case counts as a failure, including an elevated run that ended with
        // kRepairNotDone.
        EXPECT_FALSE(repairs.setDeviceEnabled("usb_rndisx", true)) << c.exitCode;
        // kRepairNotDone is silent here, while a refusal, a failed start and kRepairBadRequest
        // each log exactly one line.
        EXPECT_EQ(log, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{})
            << c.exitCode;
    }
}

// carryOut parses the line and makes the change in this process, answering kRepairDone,
// kRepairNotDone when nothing changed or the change failed, or kRepairBadRequest when the line
// does not parse.
TEST_F(HostRepairsTest, TheElevatedInstanceCarriesOutItsCommandLineAndTellsTheOutcome) {
    EXPECT_EQ(repairs.carryOut({"--repair", "set-device", "usb_rndisx", "off"}), kRepairDone);
    EXPECT_EQ(devices.changes.size(), 1u);
    // Already disabled: nothing to change.
    EXPECT_EQ(repairs.carryOut({"--repair", "set-device", "usb_rndisx", "off"}), kRepairNotDone);
    // The Ndi key is missing: logged as the switch logs it, nothing written.
    EXPECT_EQ(repairs.carryOut({"--repair", "switch-to-dhcp", "0007", kWifiGuid}), kRepairNotDone);
    // A key id of .. fails parsing before any registry access, so it is a bad request rather than
    // a failed repair.
    EXPECT_EQ(repairs.carryOut({"--repair", "switch-to-dhcp", "..", kWifiGuid}), kRepairBadRequest);
    // carryOut never starts another elevated run.
    EXPECT_TRUE(elevation.runs.empty());
}

// isNeeded is not set in this test, yet the read still goes out as a read-profiles line naming the
// file, run elevated.
TEST_F(HostRepairsTest, ProfilesAreAlwaysReadByAnElevatedInstanceWhichHandsThemOver) {
    const std::string file = "/tmp/pathwise-handover-00000000000000ff.tmp";
    EXPECT_TRUE(repairs.readProfilesAsAdministrator(file));
    EXPECT_EQ(elevation.runs, (std::vector<Args>{{"--repair", "read-profiles", file}}));

    // The elevated side: without a reader it refuses, with one it reads into the named file.
    EXPECT_EQ(repairs.carryOut(elevation.runs[0]), kRepairNotDone);
    std::vector<std::string> readInto;
    // The reader is called with exactly the path from the command line, so it writes into the file
    // the caller chose.
    repairs.readProfilesHere = [&](const std::string& path) {
        readInto.push_back(path);
        return true;
    };
    EXPECT_EQ(repairs.carryOut(elevation.runs[0]), kRepairDone);
    EXPECT_EQ(readInto, std::vector<std::string>{file});
}

} // namespace
} // namespace hostnet::testing
