#pragma once
// An in-memory registry with both hives. It keeps the rules callers meet on the real one:
// names without regard to case, subkeys listed by name and values in the order written,
// read-only keys refuse writes, a key with subkeys cannot be deleted, a handle to a deleted
// key stops working. Thread-safe.
#include "platform/Registry.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// What the installer gives the users on the utility's key under HKEY_LOCAL_MACHINE: a standard
// user may read it and set values, nothing more.
constexpr uint32_t kUsersSettingsKeyRights = kKeyRead | kKeySetValue;

class FakeRegistry : public Registry {
  public:
    FakeRegistry();
    ~FakeRegistry() override;

    std::unique_ptr<RegistryKey> openKey(RegistryHive hive, const std::string& path,
                                         RegistryAccess access) override;
    std::unique_ptr<RegistryKey> createKey(RegistryHive hive, const std::string& path) override;
    bool deleteKey(RegistryHive hive, const std::string& path) override;

    // For tests: preload a value as stored (creating the key), inspect what was stored.
    void putValue(RegistryHive hive, const std::string& path, const std::string& name,
                  const RegistryValue& value);
    std::optional<RegistryValue> storedValue(RegistryHive hive, const std::string& path,
                                             const std::string& name) const;
    bool keyExists(RegistryHive hive, const std::string& path) const;
    // The key stays in place but cannot be opened or created, as with missing permissions.
    void denyAccess(RegistryHive hive, const std::string& path);
    // The key's access list gives this user only `rights` (creating the key): an open, create
    // or delete that asks for anything more is refused, as the system refuses it.
    void grantOnly(RegistryHive hive, const std::string& path, uint32_t rights);

    struct Store;

  private:
    std::shared_ptr<Store> store_;
};

} // namespace platform
