/*
 * Tests storing a secret string in a registry value through a data-protection service.
 * `writeProtectedValue` passes the text through the protection fake and stores the result as a
 * Binary value. `readProtectedValue` reverses that, and it also accepts a plain string value. Each
 * test uses a fresh fake registry and protection, with one current-user key made in `SetUp`.
 */
#include "platform/ProtectedValue.h"
#include "platform/fake/FakeDataProtection.h"
#include "platform/fake/FakeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

class ProtectedValueTest : public testing::Test {
  protected:
    // Every test starts with this key already created and writable.
    void SetUp() override { key = registry.createKey(RegistryHive::CurrentUser, "Software\\T"); }

    FakeRegistry registry;
    FakeDataProtection protection;
    std::unique_ptr<RegistryKey> key;
};

TEST_F(ProtectedValueTest, SecretIsStoredProtectedAndReadBack) {
    // The text contains characters that are special in markup, so the round trip shows they are
    // stored and returned unchanged.
    ASSERT_TRUE(writeProtectedValue(*key, protection, "PKEY", "secret&<key>"));
    const auto stored = key->queryValue("PKEY", kUnlimitedRegistryBytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, RegistryType::Binary);
    const std::string clear = "secret";
    // The check looks for the clear part of the secret in the stored bytes and expects it to be
    // absent.
    EXPECT_EQ(std::search(stored->data.begin(), stored->data.end(), clear.begin(), clear.end()),
              stored->data.end());
    // The stored value is Binary, so a plain string read finds nothing there.
    EXPECT_FALSE(key->readString("PKEY"));
    EXPECT_EQ(readProtectedValue(*key, protection, "PKEY"), "secret&<key>");
}

TEST_F(ProtectedValueTest, PlainValueOfAnOlderInstallIsStillRead) {
    key->writeString("PKEY", "oldplainkey");
    EXPECT_EQ(readProtectedValue(*key, protection, "PKEY"), "oldplainkey");
    // A value that does not exist reads as empty, not as an empty string.
    EXPECT_FALSE(readProtectedValue(*key, protection, "PSSID"));
}

TEST_F(ProtectedValueTest, RefusedProtectionWritesNothingAndForeignBytesReadAsMissing) {
    // `refuse` makes the protection fake fail, and the write then leaves no value at all, not even
    // partial bytes.
    protection.refuse = true;
    EXPECT_FALSE(writeProtectedValue(*key, protection, "PKEY", "secret"));
    EXPECT_FALSE(key->queryValue("PKEY", kUnlimitedRegistryBytes));

    protection.refuse = false;
    key->writeBinary("PKEY", {1, 2, 3});
    // Binary bytes that the protection cannot unprotect read as missing instead of being returned
    // as text.
    EXPECT_FALSE(readProtectedValue(*key, protection, "PKEY"));
}

} // namespace
} // namespace platform
