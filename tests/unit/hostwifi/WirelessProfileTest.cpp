/*
 * Tests profile installation by operating-system class and the WZC installer's retry,
 * duplicate-removal and service-start rules, all against WifiRig's fakes. Each test starts with
 * the WZC service running and the first Wi-Fi adapter's ControlFlags written, so WZC paths find a
 * managed adapter unless a test changes that. Outcomes are read from the provisioning fake's
 * documents, the service-control call list, the registry and the rig's log lines.
 */
#include "WifiRig.h"

#include "hostwifi/WzcProfile.h"

#include <gtest/gtest.h>

namespace hostwifi::testing {
namespace {

// Builds a record as the duplicate scan reads it: a 20-byte header whose byte 16 holds the SSID
// length, then the SSID from byte 20, then zero padding to 92 bytes. For "Cafe", byte 16 is 4,
// bytes 20 to 23 hold the name and the rest are zero.
std::vector<uint8_t> staticRecord(const std::string& ssid) {
    std::vector<uint8_t> record(20, 0);
    record[16] = uint8_t(ssid.size());
    record.insert(record.end(), ssid.begin(), ssid.end());
    record.resize(20 + 32 + 40, 0);
    return record;
}

class WirelessProfileTest : public ::testing::Test, public WifiRig {
  protected:
    void SetUp() override { interfaceKeyReady(); }
};

TEST_F(WirelessProfileTest, XpInstallsTheWzcDocumentOnEveryWirelessAdapter) {
    setAdapters({adapterEntry(kWired, "WIRED"), adapterEntry(kWifiA, "WIRELESS"),
                 adapterEntry(kWired, "UNKNOWN"), adapterEntry(kWifiB, "WIRELESS")});
    // The second wireless adapter also needs the value interfaceKeyReady writes, or it would take
    // the unmanaged path.
    interfaceKey(kWifiB)->writeDword("ControlFlags", 0x8000);
    profiles(OS_XP_SP3).AddWirelessProfile("Cafe", "abcde", 1, 2, 1);

    const auto& documents = fakes.provisioning.documents;
    // Two documents, in table order. The entries typed WIRED and UNKNOWN get none, even though the
    // UNKNOWN one reuses the wired GUID.
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(guidText(documents[0].adapter), kWifiA);
    EXPECT_EQ(guidText(documents[1].adapter), kWifiB);
    EXPECT_EQ(documents[0].xml, WzcProfileDocument("Cafe", 1, 2, "6162636465", 1));
    EXPECT_EQ(logCount("CreateWirelessProfile Success!"), 2u);
    // The key reaches the log only masked, and once per call rather than once per adapter. It
    // appears neither as typed nor in the form the document carries it.
    EXPECT_EQ(logCount("(NorvaneControl - AddWirelessProfile)Key:********"), 1u);
    EXPECT_FALSE(logContains("abcde"));
    EXPECT_FALSE(logContains("6162636465"));
}

TEST_F(WirelessProfileTest, VistaInstallsAndConnectsThroughNativeWifi) {
    createAndOpenNativeWifi();
    profiles(OS_WIN7).AddWirelessProfile("Cafe", "0123456789abc", 2, 2, 4);
    EXPECT_EQ(fakes.nativeWifi.callCount("WlanConnect Cafe"), 1u);
    // Shared authentication keeps the typed key.
    EXPECT_NE(fakes.nativeWifi.setProfileDocuments.back().find(">0123456789abc<"),
              std::string::npos);
    EXPECT_NE(fakes.nativeWifi.setProfileDocuments.back().find("<keyIndex>1</keyIndex>"),
              std::string::npos);
    // Windows 7 installs only through Native WiFi, so the WZC provisioning fake stays untouched.
    EXPECT_TRUE(fakes.provisioning.documents.empty());
}

TEST_F(WirelessProfileTest, OtherSystemsInstallNothing) {
    createAndOpenNativeWifi();
    for (int osClass : {OS_XP_SP1, OS_WIN2008, OS_WIN2000})
        profiles(osClass).AddWirelessProfile("Cafe", "k", 1, 1, 1);
    EXPECT_TRUE(fakes.provisioning.documents.empty());
    // The XP SP1, 2008 and 2000 classes reach neither the provisioning fake nor WlanSetProfile.
    EXPECT_EQ(fakes.nativeWifi.callCount("WlanSetProfile "), 0u);
}

TEST_F(WirelessProfileTest, DuplicateStaticProfilesAreDeletedWithTheServiceStopped) {
    auto key = interfaceKey(kWifiA);
    key->writeBinary("Static#0000", staticRecord("Cafe"));
    key->writeBinary("Static#0001", staticRecord("Other"));
    key->writeBinary("Static#0002", staticRecord("Cafe"));
    key->writeBinary("Static#0003", {1, 2, 3});     // shorter than the header
    key->writeBinary("Keep", staticRecord("Cafe")); // not a preferred network
    // Header byte 16 stays zero here, and the 40 'C' bytes leave no terminator within the 32-byte
    // SSID area. So this record is kept for "Cafe", but it matches a 32-character SSID once cut at
    // 32 bytes.
    std::vector<uint8_t> unterminated(20, 0);
    unterminated.insert(unterminated.end(), 40, 'C'); // no zero within 32 bytes
    key->writeBinary("Static#0004", unterminated);
    key->writeBinary("Static#0005", staticRecord(std::string(32, 'C')));

    EXPECT_TRUE(wzc.removeDuplicates(kWifiA, "Cafe"));
    // Only a stop is recorded. The service was running from SetUp, and no start follows within
    // removeDuplicates.
    EXPECT_EQ(fakes.serviceControl.calls, std::vector<std::string>{"stop WZCSVC"});
    // Static#0000 and Static#0002 hold Cafe. The short record, the value without the Static#
    // prefix and the other SSID all survive.
    EXPECT_EQ(logCount("(DeleteWirelessProfile)Delete Duplicate Profile"), 2u);
    EXPECT_FALSE(key->readBinary("Static#0000"));
    EXPECT_FALSE(key->readBinary("Static#0002"));
    for (const char* kept : {"Static#0001", "Static#0003", "Keep", "Static#0004"})
        EXPECT_TRUE(key->readBinary(kept)) << kept;

    // A 32-character SSID matches the record cut at 32 bytes.
    EXPECT_TRUE(wzc.removeDuplicates(kWifiA, std::string(32, 'C')));
    EXPECT_FALSE(key->readBinary("Static#0004"));
    EXPECT_FALSE(key->readBinary("Static#0005"));
}

TEST_F(WirelessProfileTest, RetryRulesByStatus) {
    struct Case {
        std::deque<int32_t> statuses;
        bool installed;
        size_t attempts;
        std::string line;
    };
    // Each status list feeds one status per attempt; installed and attempts give the result and
    // the number of documents sent. For {1717, 27, 27, 0} the third attempt is the last, so the
    // queued 0 is never used and the call fails. Status 7 ends after one attempt even with a 0
    // queued next.
    const Case cases[] = {
        {{0}, true, 1, "CreateWirelessProfile Success!"},
        {{27, 27, 0}, true, 3, "Duplicate Profile Retry : 0"},
        {{1717, 27, 27, 0}, false, 3, "Duplicate Profile Retry : 27"},
        {{7, 0}, false, 1, "WPA2-Personal is not supported"},
        {{12, 0}, true, 2, "Try Again : 0"},
        {{12, 13, 0}, false, 2, "Try Again : 13"},
    };
    for (const Case& c : cases) {
        fakes.provisioning.statuses = c.statuses;
        fakes.provisioning.documents.clear();
        lines.clear();
        EXPECT_EQ(wzc.CreateWirelessProfile(kWifiA, "Cafe", 32, 8, "k", 0), c.installed) << c.line;
        EXPECT_EQ(fakes.provisioning.documents.size(), c.attempts) << c.line;
        EXPECT_EQ(lines.back(), c.line);
    }
    // lines is cleared per case, so this counts only the last case, {12, 13, 0}.
    EXPECT_EQ(logCount("WZC_PROFILE_XML_ERROR_BAD_KEY_INDEX"), 1u);
}

TEST_F(WirelessProfileTest, ProvisioningObjectMissingOrAdapterNotManaged) {
    fakes.provisioning.unavailable = true;
    // With no provisioning object, each of two attempts logs the creation failure. The retry line
    // shows the -1 status of the first attempt.
    EXPECT_FALSE(wzc.CreateWirelessProfile(kWifiA, "Cafe", 1, 1, "", 0));
    EXPECT_EQ(logCount("CoCreateInstance Function Failed!"), 2u);
    EXPECT_EQ(logCount("Try Again : -1"), 1u);

    // An adapter WZC does not manage: the service is stopped, the flag set, the service started.
    fakes.provisioning.unavailable = false;
    // 0x0001 lacks the 0x8000 bit that SetUp writes for the first adapter. The call ORs that bit
    // in and keeps the existing one, and IsZeroConfig then reports 3.
    interfaceKey(kWifiB)->writeDword("ControlFlags", 0x0001);
    fakes.serviceControl.calls.clear();
    EXPECT_TRUE(wzc.CreateWirelessProfile(kWifiB, "Cafe", 1, 1, "", 0));
    EXPECT_EQ(logCount("(CreateWirelessProfile)IsZeroConfig(NetTrans)!=3"), 1u);
    EXPECT_EQ(interfaceKey(kWifiB)->readDword("ControlFlags"), 0x8001u);
    EXPECT_EQ(fakes.serviceControl.calls,
              (std::vector<std::string>{"stop WZCSVC", "start WZCSVC"}));
    EXPECT_EQ(zeroConfig.IsZeroConfig(kWifiB), 3);
}

TEST_F(WirelessProfileTest, ServiceStartRules) {
    auto& wzcService = fakes.serviceControl.services["WZCSVC"];
    struct Case {
        uint32_t state;
        bool disabled;
        uint32_t startError;
        uint32_t demandError;
        bool started;
        std::string lastLine;
    };
    // A disabled service is still reported as started, with the disabled message as its last line.
    // That holds unless reconfiguring it fails with the demand error.
    const Case cases[] = {
        {platform::kServiceRunning, false, 0, 0, true, "ZeroConfigService(true)"},
        {platform::kServiceStartPending, false, 0, 0, true, "ZeroConfigService(true)"},
        {platform::kServiceStopped, false, 0, 0, true, "ZeroConfigService(true)"},
        {platform::kServiceStopped, false, 1056, 0, false,
         "StartService Error : 1056 because of service is starting!"},
        {platform::kServiceStopped, true, 0, 0, true,
         "StartService Error! ErrorCode=1058(DISABLED)"},
        {platform::kServiceStopped, true, 0, 5, false, "ChangeServiceConfig Error!! ErrorCode : 5"},
        {platform::kServiceStopped, false, 5, 0, false, "StartService Errored! ErrorCode = 5"},
    };
    for (const Case& c : cases) {
        // The fields are positional: state, disabled, a flag left false, start error, stop error
        // (1051 below fails the stop), and the error for the demand-start change.
        wzcService = {c.state, c.disabled, false, c.startError, 0, c.demandError};
        lines.clear();
        EXPECT_EQ(zeroConfig.ZeroConfigService(true), c.started) << c.lastLine;
        EXPECT_EQ(lines.back(), c.lastLine);
    }
    wzcService = {platform::kServiceRunning, false, false, 0, 1051, 0};
    EXPECT_FALSE(zeroConfig.ZeroConfigService(false));
    EXPECT_EQ(lines.back(), "StopService Error!! ErrorCode : 1051");
    // With the entry erased, the open call fails and the stop returns false.
    fakes.serviceControl.services.erase("WZCSVC");
    EXPECT_FALSE(zeroConfig.ZeroConfigService(false));
    EXPECT_EQ(lines.back(), "OpenService(hSCManager, lpServiceName, dwDesiredAccess) Failed");
}

} // namespace
} // namespace hostwifi::testing
