#include "WifiRig.h"

#include "hostwifi/PrivateNetworkJoin.h"
#include "hostwifi/PrivateNetworkRecord.h"
#include "hostwifi/ProfileImport.h"
#include "platform/hostnet/fake/FakeNdisAccess.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

namespace hostwifi::testing {
namespace {

class PrivateNetworkTest : public ::testing::Test, public WifiRig {
  protected:
    void SetUp() override {
        registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
        lists.select(1);
        createAndOpenNativeWifi();
    }
    PrivateNetworkJoin join(int osClass) {
        wirelessProfiles.emplace(profiles(osClass));
        return PrivateNetworkJoin(
            {record, *wirelessProfiles, nativeWifi, ndis, lists, state, log(), osClass});
    }
    void joinedTo(const std::string& ssid) {
        auto& wlan = fakes.nativeWifi.interfaces[0];
        wlan.connection.state = platform::kWlanStateConnected;
        wlan.connection.ssid = ssid;
    }
    size_t installs() const { return fakes.nativeWifi.callCount("WlanSetProfile "); }

    PrivateNetworkRecord record{registry, fakes.dataProtection};
    platform::FakeNdisAccess ndisAccess;
    hostnet::NdisPort ndis{ndisAccess};
    hostnet::HostState state;
    std::optional<WirelessProfiles> wirelessProfiles;
};

TEST_F(PrivateNetworkTest, RecordKeepsTheKeyProtectedUnderItsName) {
    record.record({"QX-Private", "my&secret", 2, 8, 32});
    auto key = registry.openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                                platform::RegistryAccess::Read);
    EXPECT_EQ(key->readString("PSSID"), "QX-Private");
    EXPECT_EQ(key->readString("PAUTHEN"), "32");
    EXPECT_EQ(key->readString("PENCRYPT"), "8");
    EXPECT_EQ(key->readString("PKEYINDEX"), "2");
    EXPECT_FALSE(key->readString("PKEY"));
    const auto blob = key->readBinary("PKEY");
    ASSERT_TRUE(blob);
    EXPECT_EQ(std::string(blob->begin(), blob->end()).find("secret"), std::string::npos);

    const auto read = record.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->key, "my&secret");
    EXPECT_EQ(read->authCode, 32);

    // An older install's plain key is still joined with.
    registry
        .openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                 platform::RegistryAccess::Write)
        ->writeString("PKEY", "plainkey");
    EXPECT_EQ(record.read()->key, "plainkey");

    // A key that cannot be protected is not written in clear.
    fakes.dataProtection.refuse = true;
    record.record({"QX-Private", "other", 0, 1, 1});
    EXPECT_FALSE(key->queryValue("PKEY", platform::kUnlimitedRegistryBytes));
}

TEST_F(PrivateNetworkTest, MissingKeyOrValues) {
    registry.deleteKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    record.record({"QX-Private", "k", 0, 1, 1});
    EXPECT_FALSE(record.read());
    join(OS_WIN7).joinPrivateNetwork();
    EXPECT_EQ(lines.back(), "Connect to Pathwise");
    EXPECT_EQ(installs(), 0u);

    registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    const auto empty = record.read();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ssid, "");
    EXPECT_EQ(empty->keyIndex, 0);
}

TEST_F(PrivateNetworkTest, JoinConditions) {
    struct Case {
        std::string recorded;
        std::string current;
        bool installs;
    };
    const Case cases[] = {
        {"QX-Private", "", true}, {"QX-Private", "Cafe", true}, {"QX-Private", "QX-Private", false},
        {"0", "", false},         {"", "Cafe", false},
    };
    for (const Case& c : cases) {
        record.record({c.recorded, "secretkey1", 0, 8, 32});
        state.currentSsid = c.current;
        const size_t before = installs();
        join(OS_WIN7).joinPrivateNetwork();
        EXPECT_EQ(installs() - before, c.installs ? 1u : 0u) << c.recorded << "/" << c.current;
        EXPECT_EQ(lines.back(), "Connect to Pathwise");
    }
    EXPECT_FALSE(logContains("secretkey1"));
}

TEST_F(PrivateNetworkTest, TimerJoinsOnlyFromAnotherNetwork) {
    record.record({"QX-Private", "secretkey1", 0, 8, 32});
    struct Case {
        std::string joined; // empty: not connected
        bool installs;
    };
    const Case cases[] = {{"", false}, {"Cafe", true}, {"QX-Private", false}};
    for (const Case& c : cases) {
        fakes.nativeWifi.interfaces[0].connection = {};
        if (!c.joined.empty()) joinedTo(c.joined);
        state.currentSsid = "stale";
        const size_t before = installs();
        join(OS_VISTA).rejoinPrivateNetwork();
        EXPECT_EQ(installs() - before, c.installs ? 1u : 0u) << c.joined;
        // The connect that followed leaves the fake joined to the private network.
        EXPECT_EQ(state.currentSsid, c.joined);
    }
    record.record({"0", "k", 0, 1, 1});
    joinedTo("Cafe");
    const size_t before = installs();
    join(OS_VISTA).rejoinPrivateNetwork();
    EXPECT_EQ(installs(), before);
}

TEST_F(PrivateNetworkTest, TimerOnXpReadsTheSsidFromTheDriver) {
    interfaceKeyReady();
    record.record({"QX-Private", "secretkey1", 0, 8, 32});
    ndisAccess.adapters[std::string("\\Device\\") + kWifiA].ssid = "Cafe";
    join(OS_XP_SP3).rejoinPrivateNetwork();
    EXPECT_EQ(state.currentSsid, "Cafe");
    EXPECT_EQ(fakes.provisioning.documents.size(), 1u);

    ndisAccess.adapters.clear();
    join(OS_XP_SP3).rejoinPrivateNetwork();
    EXPECT_EQ(state.currentSsid, "");
    EXPECT_EQ(fakes.provisioning.documents.size(), 1u);
}

class ProfileImportTest : public ::testing::Test, public WifiRig {
  protected:
    std::unique_ptr<platform::RegistryKey> machineKey() {
        return registry.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath);
    }
    void offer() {
        offerProfileImport({registry, lists, state, [this] { ++prepared; },
                            [this] {
                                ++asked;
                                return answer;
                            },
                            log()});
    }
    ProfileImportState state;
    int prepared = 0;
    int asked = 0;
    bool answer = true;
};

TEST_F(ProfileImportTest, AskedOnceWhenInstalledWithARealWifiAdapter) {
    machineKey()->writeString("AlertSendWlProfile", "1");
    machineKey()->writeString("AlreadySendWlProfile", "1");
    offer();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(state.importRequested);
    EXPECT_FALSE(state.alreadySent);
    EXPECT_EQ(machineKey()->readString("AlertSendWlProfile"), "0");

    offer();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(state.alreadySent);
}

TEST_F(ProfileImportTest, AStandardUserIsAskedOnceAndARefusedKeyIsLogged) {
    machineKey()->writeString("AlertSendWlProfile", "1");
    registry.grantOnly(platform::RegistryHive::LocalMachine, kSettingsKeyPath,
                       platform::kUsersSettingsKeyRights);
    offer();
    EXPECT_EQ(asked, 1);
    offer();
    EXPECT_EQ(asked, 1);
    const auto stored = registry.storedValue(platform::RegistryHive::LocalMachine, kSettingsKeyPath,
                                             "AlertSendWlProfile");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data, platform::encodeRegistryString("0"));
    EXPECT_TRUE(lines.empty());

    registry.grantOnly(platform::RegistryHive::LocalMachine, kSettingsKeyPath, platform::kKeyRead);
    offer();
    EXPECT_EQ(logCount("Registry: AlertSendWlProfile not stored under HKEY_LOCAL_MACHINE (key "
                       "missing or access refused)"),
              1u);
}

TEST_F(ProfileImportTest, NotAskedWithoutAUsableAdapterOrKey) {
    machineKey()->writeString("AlertSendWlProfile", "1");
    setAdapters({adapterEntry(kWired, "WIRED"),
                 adapterEntry(kWifiA, "WIRELESS", "Microsoft Wi-Fi Direct Virtual Adapter"),
                 adapterEntry(kWifiB, "WIRELESS", "microsoft virtual wifi miniport adapter")});
    state.importRequested = true;
    offer();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(state.importRequested);
    EXPECT_EQ(machineKey()->readString("AlertSendWlProfile"), "0");

    registry.deleteKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath);
    state.alreadySent = true;
    offer();
    EXPECT_FALSE(state.alreadySent);
    EXPECT_EQ(prepared, 2);
}

TEST_F(ProfileImportTest, NoKeepsTheImportOff) {
    machineKey()->writeString("AlertSendWlProfile", "1");
    answer = false;
    offer();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(state.importRequested);
}

} // namespace
} // namespace hostwifi::testing
