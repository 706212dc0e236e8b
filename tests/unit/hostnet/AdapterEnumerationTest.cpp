/*
 * Tests how the adapter layer builds its table of entries from IP Helper records, class registry
 * entries and, when bOSNT6 is false, driver queries, and how the lists filled from that table
 * choose an adapter. A Rig supplies the fake services, registry, logger and lists. Tests set the
 * fake adapters, call GetAdaptersInformation, then fill the lists and call ChooseAdapter in that
 * order, since ChooseAdapter is given only the lists. Free helpers for driver version comparison
 * and the product family lookup, which sets FamilyCode and the flags, are covered at the end.
 */
#include "TestRig.h"

#include "hostnet/ProductTable.h"

#include <gtest/gtest.h>

namespace hostnet::testing {
namespace {

using platform::kIfTypeEthernet;
using platform::kIfTypeIeee80211;

// Key under which the fake NDIS service keeps each adapter's driver state: the GUID prefixed by
// \Device\.
std::string deviceName(const std::string& guid) {
    return "\\Device\\" + guid;
}

class AdapterEnumeration : public ::testing::Test {
  protected:
    // Row i of the table built by the last GetAdaptersInformation call; call it only with i below
    // the table count.
    const JD_ADAPTER_INFO& entry(int i) { return rig.adapters.table().entries[i]; }
    // The lists must be refilled from the current table before each choice, because ChooseAdapter
    // works on the lists alone.
    void fillAndChoose() {
        rig.lists.fill(rig.adapters.table(), rig.logger());
        ChooseAdapter(rig.lists);
    }
    Rig rig;
};

TEST_F(AdapterEnumeration, AdapterWithTwoAddressesGivesTwoEntriesAndTheFirstIsChosen) {
    rig.services.ipHelper.setAdapters(
        {adapter(kWiredGuid, kIfTypeEthernet, {"10.0.0.5"}),
         adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.20", "192.168.1.21"})});
    rig.classEntry("0003", kWifiGuid, "pci\\ven_8086&dev_4232", "Intel WiFi Link 5100", "13.0.0.1");

    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
    // One entry per address: the wired adapter gives entry 0 and the two addresses of the Wi-Fi
    // adapter give entries 1 and 2, each repeating the same adapter data.
    ASSERT_EQ(rig.adapters.table().count, 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(entry(i).Name, kWifiGuid);
        EXPECT_EQ(entry(i).MAC, "00:1A:2B:3C:4D:26");
        EXPECT_EQ(entry(i).Type, "WIRELESS");
        // The device id is stored upper-cased from the lower-case id in the class entry.
        EXPECT_EQ(entry(i).Device, "PCI\\VEN_8086&DEV_4232");
        EXPECT_EQ(entry(i).Desc, "Intel WiFi Link 5100");
        EXPECT_EQ(entry(i).KeyID, "0003");
        EXPECT_EQ(entry(i).DriverVersion, "13.0.0.1");
        EXPECT_EQ(entry(i).FamilyCode, "19");
    }
    fillAndChoose();
    // Of the two Wi-Fi entries the first, index 1, is selected, and its description is logged once
    // for each entry it appears on.
    EXPECT_EQ(rig.lists.selected(), 1);
    EXPECT_EQ(rig.count("Adapter Desc: Intel WiFi Link 5100"), 2);
}

// chosen is the expected list index, or -1 when no adapter is chosen.
struct ChoiceCase {
    const char* what;
    std::vector<std::pair<std::string, uint32_t>> adapters; // description, IP Helper type
    int chosen;
};

TEST_F(AdapterEnumeration, ChoosesTheRouterOnUsbElseTheRealWifiAdapterNeverAWiredOne) {
    // Case 1: the router entry at index 1 is chosen over the Wi-Fi entry before it. Case 2: both
    // virtual Wi-Fi descriptions and the wired adapter are passed over and the real Wi-Fi at index
    // 3 is chosen. Wired-only tables and an unknown IP Helper type choose nothing.
    const ChoiceCase cases[] = {
        {"USB entry later than Wi-Fi",
         {{"Wireless", kIfTypeIeee80211}, {"Router", kIfTypeEthernet}},
         1},
        {"virtual Wi-Fi adapters skipped",
         {{"microsoft wi-fi direct virtual adapter #2", kIfTypeIeee80211},
          {"Microsoft Virtual WiFi Miniport Adapter", kIfTypeIeee80211},
          {"Wired", kIfTypeEthernet},
          {"Wireless", kIfTypeIeee80211}},
         3},
        {"only wired adapters", {{"Wired", kIfTypeEthernet}, {"Wired 2", kIfTypeEthernet}}, -1},
        {"unknown type is not Wi-Fi", {{"Modem", 23}}, -1},
    };
    for (const ChoiceCase& c : cases) {
        // A fresh Rig per case keeps tables, lists and routerOnUsb from carrying over between
        // cases.
        Rig fresh;
        std::vector<platform::IpAdapterRecord> records;
        int n = 0;
        for (const auto& [desc, type] : c.adapters) {
            // Adapter n gets its own GUID, class subkey n and address 192.168.0.(10+n), so the
            // fourth adapter of case 2 is {GUID-3} at 192.168.0.13.
            const std::string guid = "{GUID-" + std::to_string(n) + "}";
            records.push_back(adapter(guid, type, {"192.168.0." + std::to_string(10 + n)}));
            // Only the description Router gets a USB device id, which is what marks that adapter
            // as the router on USB; every other description gets a PCI id.
            fresh.classEntry(std::to_string(n), guid,
                             desc == "Router" ? "usb\\vid_3e71&pid_0a21" : "PCI\\VEN_1234", desc);
            ++n;
        }
        fresh.services.ipHelper.setAdapters(records);
        ASSERT_TRUE(fresh.adapters.GetAdaptersInformation(true)) << c.what;
        fresh.lists.fill(fresh.adapters.table(), fresh.logger());
        ChooseAdapter(fresh.lists);
        EXPECT_EQ(fresh.lists.selected(), c.chosen) << c.what;
        // routerOnUsb is true only in the case whose table holds the USB router.
        EXPECT_EQ(fresh.lists.routerOnUsb(), std::string(c.what) == "USB entry later than Wi-Fi")
            << c.what;
    }
}

TEST_F(AdapterEnumeration, OnXpAWifiAdapterTheLibraryCannotOpenIsUnknownAndNeverChosen) {
    rig.services.ipHelper.setAdapters({adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.20"})});
    // The fake driver refuses to open, so the bOSNT6 false path cannot query the medium and logs
    // hkpk() Failed.
    rig.services.ndis.adapters[deviceName(kWifiGuid)].openable = false;

    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(false));
    EXPECT_TRUE(rig.logged("GetAdaptersInformation(bool bOSNT6 = false)"));
    EXPECT_TRUE(rig.logged("hkpk() Failed"));
    // Without the driver's answer the type is UNKNOWN, whatever IP Helper says.
    EXPECT_EQ(entry(0).Type, "UNKNOWN");
    EXPECT_EQ(entry(0).Connected, "1"); // it has an address
    fillAndChoose();
    // An UNKNOWN entry is not a candidate, so nothing is selected.
    EXPECT_EQ(rig.lists.selected(), -1);

    // On Vista and 7 the IP Helper type stands.
    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
    // Read again with bOSNT6 true, the same adapter is WIRELESS and is then chosen.
    EXPECT_EQ(entry(0).Type, "WIRELESS");
    fillAndChoose();
    EXPECT_EQ(rig.lists.selected(), 0);
}

TEST_F(AdapterEnumeration, OnXpTheDriverTellsTheMediumAndTheLink) {
    struct Case {
        // nullopt makes the fake driver fail that query.
        std::optional<uint32_t> medium;
        std::optional<uint32_t> connect;
        const char* type;
        const char* connected;
    } cases[] = {
        {1u, 0u, "WIRELESS", "1"},
        {0u, 1u, "WIRED", "0"},
        {std::nullopt, std::nullopt, "WIRED", "0"}, // failed queries: wired, not connected
        {8u, 0u, "UNKNOWN", "1"},
    };
    // IP Helper reports Ethernet in every case, so the type comes from the driver's medium alone:
    // 1 gives WIRELESS, 0 or a failed query WIRED, 8 UNKNOWN. Connected follows the connect
    // status: 0 gives 1, while 1 or a failed query gives 0.
    for (const Case& c : cases) {
        Rig fresh;
        fresh.services.ipHelper.setAdapters({adapter(kWifiGuid, kIfTypeEthernet, {"0.0.0.0"})});
        auto& driver = fresh.services.ndis.adapters[deviceName(kWifiGuid)];
        driver.physicalMedium = c.medium;
        driver.mediaConnectStatus = c.connect;
        ASSERT_TRUE(fresh.adapters.GetAdaptersInformation(false));
        EXPECT_EQ(fresh.adapters.table().entries[0].Type, c.type);
        EXPECT_EQ(fresh.adapters.table().entries[0].Connected, c.connected);
        // The medium is queried before the connect status, each once per adapter.
        EXPECT_EQ(fresh.services.ndis.queriedOids,
                  (std::vector<uint32_t>{W32N_OID_GEN_PHYSICAL_MEDIUM,
                                         W32N_OID_GEN_MEDIA_CONNECT_STATUS}));
        // Every sequence is closed again: no adapter or event left open.
        EXPECT_EQ(fresh.services.ndis.openAdapters, 0);
        EXPECT_EQ(fresh.services.ndis.openEvents, 0);
        // The event is reset exactly once during the read.
        EXPECT_EQ(fresh.services.ndis.eventResets, 1);
    }
}

TEST_F(AdapterEnumeration, UnopenableAdapterIsConnectedOnlyWithARealAddress) {
    rig.services.ipHelper.setAdapters({adapter(kWiredGuid, kIfTypeEthernet, {"0.0.0.0"}),
                                       adapter(kWifiGuid, kIfTypeEthernet, {""})});
    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
    EXPECT_EQ(entry(0).Connected, "0");
    EXPECT_EQ(entry(1).Connected, "0");
    EXPECT_EQ(rig.count("hkpk() Failed"), 2);
}

TEST_F(AdapterEnumeration, MissingClassKeyOrNoMatchingSubkeyGivesDefaults) {
    rig.services.ipHelper.setAdapters({adapter(kWifiGuid, kIfTypeIeee80211, {"192.168.1.20"})});
    // First with no class key at all, then with a key whose only subkey belongs to another GUID;
    // both give the same defaults.
    for (bool keyPresent : {false, true}) {
        if (keyPresent) rig.classEntry("0001", "{SOMEONE-ELSE}", "PCI\\VEN_1", "Other");
        ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
        ASSERT_EQ(rig.adapters.table().count, 1);
        EXPECT_EQ(entry(0).Device, "");
        EXPECT_EQ(entry(0).Desc, "");
        EXPECT_EQ(entry(0).KeyID, "0");
        EXPECT_EQ(entry(0).DriverVersion, "0.0.0.0");
        EXPECT_EQ(entry(0).FamilyCode, "0");
        EXPECT_EQ(entry(0).FamilyFlagB, "0");
    }
    // A class key that cannot be opened also leaves KeyID at its default.
    rig.registry.denyAccess(platform::RegistryHive::LocalMachine, kClassKey);
    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
    EXPECT_EQ(entry(0).KeyID, "0");
}

TEST_F(AdapterEnumeration, KeepsAtMost64Entries) {
    std::vector<platform::IpAdapterRecord> records;
    // 30 adapters of three addresses each would give 90 entries; the table stops at 64. Adapters 0
    // to 20 fill 63 entries, so entry 63 is the first address of {A21}.
    for (int i = 0; i < 30; ++i)
        records.push_back(adapter("{A" + std::to_string(i) + "}", kIfTypeEthernet,
                                  {"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
    rig.services.ipHelper.setAdapters(records);
    ASSERT_TRUE(rig.adapters.GetAdaptersInformation(true));
    EXPECT_EQ(rig.adapters.table().count, 64);
    EXPECT_EQ(entry(63).Name, "{A21}");
    rig.lists.fill(rig.adapters.table(), rig.logger());
    // The lists keep all 64 entries as well.
    EXPECT_EQ(rig.lists.count(), 64);
}

TEST_F(AdapterEnumeration, IpHelperFailuresEmptyTheTableAndSayWhichStepFailed) {
    struct Case {
        const char* what;
        platform::AdaptersInfoResult result;
        std::vector<std::string> lines;
    };
    // Each result makes one step fail: loading the library, finding the function, the sizing call,
    // allocating the buffer, or reading.
    platform::AdaptersInfoResult noLibrary;
    noLibrary.load = platform::IpHelperLoad::LibraryMissing;
    platform::AdaptersInfoResult noFunction;
    noFunction.load = platform::IpHelperLoad::FunctionMissing;
    platform::AdaptersInfoResult sizing;
    sizing.sizingError = 87;
    sizing.allocated = true;
    platform::AdaptersInfoResult noMemory;
    noMemory.sizingError = 111;
    // sizeAfterSizing is the size logged just before the allocation fails.
    noMemory.sizeAfterSizing = 1280;
    platform::AdaptersInfoResult reading;
    reading.allocated = true;
    reading.readError = 232;
    const Case cases[] = {
        {"library", noLibrary, {"LoadLibrary(iphlpapi.dll) Failed"}},
        {"function",
         noFunction,
         {"GetProcAddress(hInstIP, GetAdaptersInfo) function cannot be used"}},
        {"sizing",
         sizing,
         {"GetAdaptersInfo sizing failed with error", "AdapterInfoSize : 0", "AdapterInfoSize : 0",
          "GetAdaptersInformation() Failed"}},
        {"memory", noMemory, {"AdapterInfoSize : 1280", "Memory allocation error"}},
        {"reading",
         reading,
         {"AdapterInfoSize : 0", "GetAdaptersInfo failed with error ", "AdapterInfoSize : 0",
          "GetAdaptersInformation() Failed"}},
    };
    for (const Case& c : cases) {
        Rig fresh;
        fresh.services.ipHelper.setAdapters({adapter(kWifiGuid, kIfTypeIeee80211, {"1.2.3.4"})});
        // A good read first fills the table, so an empty table afterwards shows that a failing
        // read clears it rather than leaving it as it was.
        ASSERT_TRUE(fresh.adapters.GetAdaptersInformation(true));
        // Clearing the log lets the whole log of the failing call be compared line by line,
        // starting with its banner.
        fresh.log.clear();
        fresh.services.ipHelper.result = c.result;
        EXPECT_FALSE(fresh.adapters.GetAdaptersInformation(true)) << c.what;
        EXPECT_EQ(fresh.adapters.table().count, 0) << c.what;
        std::vector<std::string> expected = {"GetAdaptersInformation(bool bOSNT6 = true)"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(fresh.log, expected) << c.what;
    }
}

TEST_F(AdapterEnumeration, CurrentAddressesComeFromTheNamedAdapter) {
    rig.services.ipHelper.setAdapters(
        {adapter(kWiredGuid, kIfTypeEthernet, {"10.0.0.5"}, "10.0.0.1"),
         adapter(kUsbGuid, kIfTypeEthernet, {"192.168.10.100", "192.168.10.101"}, "192.168.10.1",
                 false)});
    // Only the adapter whose name matches is read, and of its two addresses the first is kept; the
    // false last argument marks it as not using DHCP.
    ASSERT_TRUE(rig.adapters.ReadCurrentAddresses(kUsbGuid));
    EXPECT_EQ(rig.adapters.current().ipAddress, "192.168.10.100");
    EXPECT_EQ(rig.adapters.current().dhcpServer, "192.168.10.1");
    EXPECT_EQ(rig.adapters.current().subnetMask, "255.255.255.0");
    EXPECT_FALSE(rig.adapters.current().dhcpEnabled);
    EXPECT_TRUE(rig.logged("CurrentDHCPServer : 192.168.10.1"));

    // IP Helper failing leaves the values as they were.
    rig.services.ipHelper.result.readError = 31;
    EXPECT_FALSE(rig.adapters.ReadCurrentAddresses(kUsbGuid));
    EXPECT_TRUE(rig.logged("GetAdaptersInfo(pAdapterInfo, &AdapterInfoSize) Error"));
    EXPECT_EQ(rig.adapters.current().dhcpServer, "192.168.10.1");

    // A name IP Helper does not list: empty addresses, DHCP taken as enabled.
    rig.services.ipHelper.result.readError = 0;
    ASSERT_TRUE(rig.adapters.ReadCurrentAddresses("{NOT-THERE}"));
    EXPECT_EQ(rig.adapters.current().ipAddress, "");
    EXPECT_EQ(rig.adapters.current().dhcpServer, "");
    EXPECT_EQ(rig.adapters.current().subnetMask, "");
    EXPECT_TRUE(rig.adapters.current().dhcpEnabled);
}

TEST(DriverVersions, CompareAsFourNumbersWithMissingOrBadPartsAsZero) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"1.2.2.0", "1.2.2.0", 0},  {"1.2.10.0", "1.2.2.0", 1}, {"1.0.4", "1.0.4.0", 0},
        {"1.0.3.9", "1.0.4.0", -1}, {"x.1", "0.1", 0},          {"", "0.0.0.0", 0},
        {"2", "1.9.9.9", 1},
    };
    for (const auto& c : cases) {
        const int result = compareDriverVersions(c.a, c.b);
        // Only the sign of the result is checked, folded to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(ProductFamilies, FlagBFollowsTheDriverVersionExceptOnWindows7) {
    const std::string stick = "USB\\VID_3E71&PID_0B01";
    EXPECT_EQ(lookupProductFamily(stick, "1.0.3.0", 8, false).flagB, "0");
    EXPECT_EQ(lookupProductFamily(stick, "1.0.4.0", 8, false).flagB, "1");
    EXPECT_EQ(lookupProductFamily(stick, "1.0.3.0", 12, true).flagB, "1");
    EXPECT_EQ(lookupProductFamily(stick, "1.0.3.0", 8, false).code, "1");

    const struct {
        int osClass;
        bool nt6;
        const char* code;
        const char* flagB;
    } intel[] = {
        {7, false, "19", "1"}, {8, false, "19", "1"}, {11, true, "19", "1"}, {5, false, "20", "0"}};
    // For this PCI id osClass 7, 8 and 11 give code 19 with flagB 1, while osClass 5 gives code 20
    // with flagB 0; flagA and flagC stay 0 in every row.
    for (const auto& c : intel) {
        const ProductFamily family =
            lookupProductFamily("PCI\\VEN_8086&DEV_0085", "", c.osClass, c.nt6);
        EXPECT_EQ(family.code, c.code) << c.osClass;
        // Joining the three flags checks all of them in one comparison: the first row expects 010.
        EXPECT_EQ(family.flagA + family.flagB + family.flagC, std::string("0") + c.flagB + "0");
    }
    EXPECT_EQ(lookupProductFamily("PCI\\VEN_10EC&DEV_8176", "", 12, true).code, "20");
}

} // namespace
} // namespace hostnet::testing
