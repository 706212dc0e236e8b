/*
 * Tests the in-memory registry fake through the same key interface the program uses for real keys.
 * A fresh `FakeRegistry` per test holds both hives. Keys are opened or created with an access mode
 * and read through typed methods that return an empty result on a missing or wrongly typed value.
 * The tests also set raw values with `putValue` and inspect them with `storedValue`. Further cases
 * cover case-insensitive names, stable enumeration order, the string and binary size limits,
 * access refusals set by `denyAccess` and `grantOnly`, and deleting keys.
 */
#include "platform/fake/FakeRegistry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const std::string kSettings = "Software\\Norvane\\Norvane QX-410ZKP Wireless Router Utilities";
const std::string kNetworkClass =
    "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

constexpr auto kUser = RegistryHive::CurrentUser;
constexpr auto kMachine = RegistryHive::LocalMachine;

// Each test gets its own `registry`, so keys created in one test are never seen in another.
class FakeRegistryTest : public testing::Test {
  protected:
    // This helper returns null whenever the settings key is missing or the requested access is
    // refused. Several tests compare its result with nullptr directly.
    std::unique_ptr<RegistryKey> settings(RegistryHive hive, RegistryAccess access) {
        return registry.openKey(hive, kSettings, access);
    }

    FakeRegistry registry;
};

TEST_F(FakeRegistryTest, MissingKeyOrValueReadsAsMissing) {
    // Opening never creates a key: before `createKey`, a read open of the path gives null.
    EXPECT_EQ(settings(kUser, RegistryAccess::Read), nullptr);

    ASSERT_NE(registry.createKey(kUser, kSettings), nullptr);
    auto key = settings(kUser, RegistryAccess::Read);
    ASSERT_NE(key, nullptr);
    // Each typed read returns an empty optional for an absent value, and deleting an absent value
    // reports false.
    EXPECT_FALSE(key->readString("EnableDevice"));
    EXPECT_FALSE(key->readDword("EnableDHCP"));
    EXPECT_FALSE(key->readMultiString("IPAddress"));
    EXPECT_FALSE(key->readBinary("Static#0000"));
    EXPECT_FALSE(key->deleteValue("EnableDevice"));

    // The hives are separate.
    EXPECT_EQ(settings(kMachine, RegistryAccess::Read), nullptr);
}

TEST_F(FakeRegistryTest, TypedValuesRoundTrip) {
    auto key = registry.createKey(kUser, kSettings);
    ASSERT_NE(key, nullptr);
    const std::vector<std::string> addresses = {"0.0.0.0", "192.168.1.1"};
    // The bytes include zeros and 255, so the round trip shows binary data is kept byte for byte.
    const std::vector<uint8_t> record = {0, 1, 2, 0, 255};
    ASSERT_TRUE(key->writeString("PSSID", "Caf\xC3\xA9 Guest"));
    ASSERT_TRUE(key->writeDword("EnableDHCP", 1));
    ASSERT_TRUE(key->writeMultiString("IPAddress", addresses));
    // An empty list can be written and reads back as an empty list, not as a missing value.
    ASSERT_TRUE(key->writeMultiString("DefaultGateway", {}));
    ASSERT_TRUE(key->writeBinary("Static#0000", record));

    auto reader = settings(kUser, RegistryAccess::Read);
    // The UTF-8 text with a two-byte character round-trips unchanged through the stored form.
    EXPECT_EQ(reader->readString("PSSID"), "Caf\xC3\xA9 Guest");
    EXPECT_EQ(reader->readDword("EnableDHCP"), 1u);
    EXPECT_EQ(reader->readMultiString("IPAddress"), addresses);
    EXPECT_EQ(reader->readMultiString("DefaultGateway"), std::vector<std::string>{});
    EXPECT_EQ(reader->readBinary("Static#0000"), record);

    // `storedValue` exposes the raw type tag, so these checks confirm each typed writer records
    // its own type.
    EXPECT_EQ(registry.storedValue(kUser, kSettings, "PSSID")->type, RegistryType::String);
    EXPECT_EQ(registry.storedValue(kUser, kSettings, "EnableDHCP")->type, RegistryType::Dword);
    EXPECT_EQ(registry.storedValue(kUser, kSettings, "IPAddress")->type, RegistryType::MultiString);
}

TEST_F(FakeRegistryTest, ValueOfAnotherTypeReadsAsMissing) {
    // `putValue` stores a typed raw value directly, which lets the test plant values whose type
    // differs from the reader's.
    registry.putValue(kUser, kSettings, "AsDword", {RegistryType::Dword, encodeRegistryDword(1)});
    registry.putValue(kUser, kSettings, "AsString",
                      {RegistryType::String, encodeRegistryString("1")});
    registry.putValue(kUser, kSettings, "AsMulti",
                      {RegistryType::MultiString, encodeRegistryMultiString({"1"})});
    registry.putValue(kUser, kSettings, "AsExpand",
                      {RegistryType::ExpandString, encodeRegistryString("%WINDIR%")});
    auto key = settings(kUser, RegistryAccess::Read);

    EXPECT_FALSE(key->readString("AsDword"));
    EXPECT_FALSE(key->readString("AsMulti"));
    EXPECT_FALSE(key->readDword("AsString"));
    EXPECT_FALSE(key->readMultiString("AsString"));
    EXPECT_FALSE(key->readBinary("AsString"));
    // An expandable string is a string, read as stored.
    EXPECT_EQ(key->readString("AsExpand"), "%WINDIR%");
}

TEST_F(FakeRegistryTest, StringReadsStopAt260Characters) {
    const std::string longest(kMaxRegistryStringChars, 'a');
    const std::string tooLong(kMaxRegistryStringChars + 1, 'a');
    // This drops the last two bytes, the UTF-16 zero terminator that `encodeRegistryString`
    // appends, to mimic writers that store strings without one.
    auto withoutTerminator = [](const std::string& text) {
        std::vector<uint8_t> data = encodeRegistryString(text);
        data.resize(data.size() - 2);
        return RegistryValue{RegistryType::String, data};
    };
    auto key = registry.createKey(kMachine, kSettings);
    key->writeString("Longest", longest);
    key->writeString("TooLong", tooLong);
    registry.putValue(kMachine, kSettings, "LongestBare", withoutTerminator(longest));
    registry.putValue(kMachine, kSettings, "TooLongBare", withoutTerminator(tooLong));

    auto reader = settings(kMachine, RegistryAccess::Read);
    // The limit counts characters and excludes the terminator. A string of exactly
    // `kMaxRegistryStringChars` reads back with or without its terminator, and one character more
    // is refused either way.
    EXPECT_EQ(reader->readString("Longest"), longest);
    EXPECT_EQ(reader->readString("LongestBare"), longest);
    EXPECT_FALSE(reader->readString("TooLong"));
    EXPECT_FALSE(reader->readString("TooLongBare"));
    // Characters, not bytes: 260 non-ASCII characters still fit.
    const std::string accents = [] {
        std::string text;
        for (std::size_t i = 0; i < kMaxRegistryStringChars; ++i)
            text += "\xC3\xA9";
        return text;
    }();
    key->writeString("Accents", accents);
    // `reader` was opened before "Accents" was written, yet it sees the value, so a read handle
    // reflects later writes to the same key.
    EXPECT_EQ(reader->readString("Accents"), accents);
}

TEST_F(FakeRegistryTest, BinaryReadHonoursItsLimit) {
    auto key = registry.createKey(kMachine, "SOFTWARE\\Microsoft\\WZCSVC\\Parameters");
    key->writeBinary("Static#0000", std::vector<uint8_t>(1025, 7));
    // The limit argument is in bytes and is inclusive. A 1025-byte value is refused under a limit
    // of 1024 and returned whole under a limit of 1025.
    EXPECT_FALSE(key->readBinary("Static#0000", 1024));
    EXPECT_EQ(key->readBinary("Static#0000", 1025)->size(), 1025u);
}

TEST_F(FakeRegistryTest, NamesAndPathsIgnoreCase) {
    registry.createKey(kMachine, kNetworkClass + "\\0007")->writeString("NetCfgInstanceId", "{A}");
    // The path differs from the created one only in case and a trailing backslash, and it still
    // opens the same key.
    auto key = registry.openKey(kMachine,
                                "system\\currentcontrolset\\control\\class\\"
                                "{4d36e972-e325-11ce-bfc1-08002be10318}\\0007\\",
                                RegistryAccess::Write);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->readString("NETCFGINSTANCEID"), "{A}");

    // Rewriting under another case keeps one value with its first name.
    key->writeString("netcfginstanceid", "{B}");
    auto values = key->values();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, "NetCfgInstanceId");
    EXPECT_EQ(key->readString("NetCfgInstanceId"), "{B}");
}

TEST_F(FakeRegistryTest, EnumerationOrderIsStable) {
    // The names are created out of order and in mixed case.
    for (const char* name : {"0010", "0002", "Properties", "0000", "descriptions"})
        registry.createKey(kMachine, kNetworkClass + "\\" + name);
    auto classKey = registry.openKey(kMachine, kNetworkClass, RegistryAccess::Read);
    // Sub-key names come back sorted without regard to case. That is why "descriptions" comes
    // before "Properties", although an uppercase P sorts before a lowercase d in a byte order.
    const std::vector<std::string> expectedKeys = {"0000", "0002", "0010", "descriptions",
                                                   "Properties"};
    EXPECT_EQ(classKey->subKeyNames(), expectedKeys);

    // This path already exists from the loop above, so `createKey` opens the existing key and
    // keeps its contents.
    auto adapter = registry.createKey(kMachine, kNetworkClass + "\\0002");
    adapter->writeString("DriverDesc", "USB network");
    adapter->writeString("ComponentId", "usb\\vid_3e71&pid_0a21");
    adapter->writeDword("Characteristics", 0x84);
    adapter->writeString("DriverDesc", "rewritten in place");
    adapter->deleteValue("ComponentId");
    adapter->writeString("ComponentId", "back at the end");
    std::vector<std::string> names;
    for (const auto& value : adapter->values())
        names.push_back(value.name);
    // Values keep insertion order. Rewriting DriverDesc leaves it in first place, while deleting
    // and rewriting ComponentId moves it to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"DriverDesc", "Characteristics", "ComponentId"}));
    EXPECT_EQ(adapter->values()[2].value.data, encodeRegistryString("back at the end"));
}

TEST_F(FakeRegistryTest, ReadAccessRefusesChanges) {
    registry.createKey(kUser, kSettings)->writeString("ReadMinimise", "0");
    auto key = settings(kUser, RegistryAccess::Read);
    // On a read-only handle, writes and deletes report false, and the stored value is unchanged.
    EXPECT_FALSE(key->writeString("ReadMinimise", "1"));
    EXPECT_FALSE(key->deleteValue("ReadMinimise"));
    EXPECT_EQ(key->readString("ReadMinimise"), "0");
}

TEST_F(FakeRegistryTest, DeniedKeyCannotBeOpenedOrCreated) {
    registry.createKey(kMachine, kSettings)->writeString("Language", "German");
    registry.denyAccess(kMachine, kSettings);
    // Denial blocks opening, creating and deleting, but it does not hide the key from `keyExists`.
    EXPECT_TRUE(registry.keyExists(kMachine, kSettings));
    EXPECT_EQ(settings(kMachine, RegistryAccess::Read), nullptr);
    EXPECT_EQ(settings(kMachine, RegistryAccess::Write), nullptr);
    EXPECT_EQ(registry.createKey(kMachine, kSettings), nullptr);
    EXPECT_FALSE(registry.deleteKey(kMachine, kSettings));
}

// A standard user on the installed key: values may be read and set, nothing more.
TEST_F(FakeRegistryTest, AKeyGrantingQueryAndSetValueRefusesEveryOtherRight) {
    registry.createKey(kMachine, kSettings)->writeString("Language", "German");
    registry.grantOnly(kMachine, kSettings, kUsersSettingsKeyRights);
    EXPECT_EQ(settings(kMachine, RegistryAccess::Read)->readString("Language"), "German");
    auto key = settings(kMachine, RegistryAccess::Write);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->writeString("ReadDisconnectInfo", "1"));
    EXPECT_EQ(key->readString("ReadDisconnectInfo"), "1");
    // `createKey` on an existing key is refused under these rights, so creating needs more than
    // the rights to read and set values.
    EXPECT_EQ(registry.createKey(kMachine, kSettings), nullptr);
    EXPECT_FALSE(registry.deleteKey(kMachine, kSettings));

    // A key that grants reading only refuses a write open.
    registry.grantOnly(kMachine, kSettings, kKeyRead);
    EXPECT_NE(settings(kMachine, RegistryAccess::Read), nullptr);
    EXPECT_EQ(settings(kMachine, RegistryAccess::Write), nullptr);
}

TEST_F(FakeRegistryTest, DeleteKeyOnlyWithoutSubkeys) {
    registry.createKey(kMachine, kNetworkClass + "\\0003\\Ndi")->writeString("Service", "usb");
    // Deleting fails both for a key that still has a sub-key and for a key that does not exist.
    EXPECT_FALSE(registry.deleteKey(kMachine, kNetworkClass + "\\0003"));
    EXPECT_FALSE(registry.deleteKey(kMachine, kNetworkClass + "\\0004"));

    auto ndi = registry.openKey(kMachine, kNetworkClass + "\\0003\\Ndi", RegistryAccess::Write);
    ASSERT_TRUE(registry.deleteKey(kMachine, kNetworkClass + "\\0003\\Ndi"));
    EXPECT_FALSE(registry.keyExists(kMachine, kNetworkClass + "\\0003\\Ndi"));
    // A handle opened before the delete no longer reaches anything.
    EXPECT_FALSE(ndi->readString("Service"));
    EXPECT_FALSE(ndi->writeString("Service", "other"));

    // Once its only sub-key is gone, the parent can be deleted.
    EXPECT_TRUE(registry.deleteKey(kMachine, kNetworkClass + "\\0003"));
}

} // namespace
} // namespace platform
