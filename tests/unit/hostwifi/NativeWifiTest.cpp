#include "WifiRig.h"

#include "hostwifi/NativeWifiProfile.h"

#include <gtest/gtest.h>

namespace hostwifi::testing {
namespace {

class NativeWifiTest : public ::testing::Test, public WifiRig {};

TEST_F(NativeWifiTest, BindsEveryFunctionAndLogsTheMissingOnes) {
    fakes.nativeWifi.missingFunctions = {"WlanEnumInterfaces", "WlanSaveTemporaryProfile"};
    nativeWifi.FormCreate(fakes.nativeWifi, lists, log());
    EXPECT_EQ(lines.front(), "LoadLibrary(wlanapi.dll) Success");
    EXPECT_EQ(fakes.nativeWifi.boundFunctions.size(), 17u);
    EXPECT_EQ(fakes.nativeWifi.boundFunctions.front(), "WlanOpenHandle");
    EXPECT_EQ(fakes.nativeWifi.boundFunctions.back(), "WlanGetProfile");
    EXPECT_EQ(logCount("WlanEnumInterface Open Fail"), 1u);
    EXPECT_EQ(logCount("WlanSaveTemporaryProfile Open Fail"), 1u);

    // A missing function fails its operation without stopping the others.
    EXPECT_EQ(nativeWifi.open(), 0u);
    EXPECT_EQ(fakes.nativeWifi.clientVersions, std::vector<uint32_t>{2});
    EXPECT_EQ(nativeWifi.selectInterface(1), -1);
    EXPECT_TRUE(nativeWifi.close());
    EXPECT_FALSE(nativeWifi.close());
    EXPECT_TRUE(fakes.nativeWifi.openHandles.empty());
}

TEST_F(NativeWifiTest, WithoutTheLibraryNothingIsCalled) {
    fakes.nativeWifi.libraryPresent = false;
    nativeWifi.FormCreate(fakes.nativeWifi, lists, log());
    EXPECT_EQ(lines, (std::vector<std::string>{"LoadLibrary(wlanapi.dll) Failed",
                                               "Cannot find wlanapi.dll to load"}));
    EXPECT_NE(nativeWifi.open(), 0u);
    EXPECT_EQ(nativeWifi.selectInterface(1), -1);
    nativeWifi.NativeWiFiConnectProfile("Net", 1, 0, true, 0, "", 1);
    EXPECT_EQ(nativeWifi.NativeWiFiGetCurrentConnectionInfo().state, 0u);
    EXPECT_FALSE(nativeWifi.close());
    EXPECT_EQ(nativeWifi.library(), nullptr);
    EXPECT_TRUE(fakes.nativeWifi.calls.empty());
}

TEST_F(NativeWifiTest, SelectionMatchesTheAdapterNameAndAFailedOneSelectsNothing) {
    addInterface(kWifiB, "Second");
    setAdapters({adapterEntry(kWifiB, "WIRELESS"), adapterEntry(kWired, "WIRED")});
    createAndOpenNativeWifi();
    EXPECT_EQ(nativeWifi.selectInterface(0), 1);
    EXPECT_EQ(logCount("Adapter Match!!"), 1u);
    EXPECT_EQ(logCount(kWifiA), 1u);

    // The wired adapter has no interface: the Wi-Fi one selected before is not used.
    EXPECT_EQ(nativeWifi.selectInterface(1), -1);
    EXPECT_FALSE(nativeWifi.hasSelectedInterface());
    const size_t before = fakes.nativeWifi.calls.size();
    nativeWifi.NativeWiFiConnectProfile("Net", 1, 0, true, 1, "", 1);
    EXPECT_EQ(nativeWifi.NativeWiFiGetCurrentConnectionInfo().state, 0u);
    EXPECT_EQ(fakes.nativeWifi.calls.size(), before);

    // Names compare exactly, with case.
    std::string lower = kWifiB;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    setAdapters({adapterEntry(lower, "WIRELESS")});
    EXPECT_EQ(nativeWifi.selectInterface(0), -1);

    fakes.nativeWifi.failures["WlanEnumInterfaces"] = 1062;
    setAdapters({adapterEntry(kWifiB, "WIRELESS")});
    EXPECT_EQ(nativeWifi.selectInterface(0), -1);
    EXPECT_FALSE(nativeWifi.hasSelectedInterface());
}

TEST_F(NativeWifiTest, ConnectInstallsTheDocumentMovesItFirstAndConnects) {
    createAndOpenNativeWifi();
    ASSERT_EQ(nativeWifi.selectInterface(1), 0);
    nativeWifi.NativeWiFiConnectProfile("Home&Net", 32, 0, true, 0, "secret<key>", 8);

    const auto& calls = fakes.nativeWifi.calls;
    const std::vector<std::string> expected = {
        "WlanDeleteProfile Home&Net", "WlanSetProfile Home&amp;Net",
        "WlanSetProfilePosition Home&Net 0", "WlanConnect Home&Net"};
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()), expected);
    EXPECT_EQ(fakes.nativeWifi.setProfileDocuments.back(),
              CreateNativeWiFiProfile("Home&Net", 32, 0, "secret<key>", 8));
    EXPECT_EQ(logCount("Success to WlanConnect"), 1u);
    EXPECT_EQ(logCount("CreateNativeWiFiProfile : Home&amp;Net"), 1u);
    EXPECT_EQ(logCount("(NativeWiFiConnectProfile)key:********"), 1u);
    EXPECT_FALSE(logContains("secret"));

    const platform::WlanConnectionAttributes connection =
        nativeWifi.NativeWiFiGetCurrentConnectionInfo();
    EXPECT_EQ(connection.state, platform::kWlanStateConnected);
    EXPECT_EQ(connection.ssid, "Home&Net");
}

TEST_F(NativeWifiTest, ConnectOutcomesAndAnEmptySsid) {
    createAndOpenNativeWifi();
    ASSERT_EQ(nativeWifi.selectInterface(1), 0);
    const std::pair<uint32_t, std::string> outcomes[] = {
        {87, "Failed to WlanConnect : ERROR_INVALID_PARAMETER"},
        {6, "Failed to WlanConnect : ERROR_INVALID_HANDLE"},
        {5, "Failed to WlanConnect : ERROR_ACCESS_DENIED"},
        {1168, "Failed to WlanConnect : 1168"}};
    for (const auto& [error, text] : outcomes) {
        fakes.nativeWifi.failures["WlanConnect"] = error;
        nativeWifi.NativeWiFiConnectProfile("Net", 1, 0, true, 0, "", 1);
        EXPECT_EQ(lines.back(), text);
    }
    lines.clear();
    const size_t before = fakes.nativeWifi.calls.size();
    nativeWifi.NativeWiFiConnectProfile("", 1, 0, true, 0, "", 1);
    EXPECT_EQ(lines, std::vector<std::string>{"(NativeWiFiConnectProfile)SSID:, length : 0"});
    EXPECT_EQ(fakes.nativeWifi.calls.size(), before);
}

} // namespace
} // namespace hostwifi::testing
