#pragma once
// The Windows registry. Keys are opened and closed around each access; a key that cannot be
// opened comes back empty and the caller treats its values as missing. Names and paths are
// UTF-8, backslash-separated and compared without regard to case, as by the system.
#include "platform/RegistryData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class RegistryHive { CurrentUser, LocalMachine };

// Read where only values are read or subkeys listed; Write where a value is written or deleted.
enum class RegistryAccess { Read, Write };

// Access rights in the system's numbers, for the rights an open asks for and a key grants.
constexpr uint32_t kKeyQueryValue = 0x0001;
constexpr uint32_t kKeySetValue = 0x0002;
constexpr uint32_t kKeyRead = 0x20019;      // query, list subkeys, notify, read the access list
constexpr uint32_t kKeyAllAccess = 0xF003F; // also create subkeys, delete, change the access list
constexpr uint32_t kKeyDelete = 0x10000;

// What an open asks for: a write asks for query and set-value only, which the installer grants
// the users on the utility's key under HKEY_LOCAL_MACHINE; any more is refused to them.
constexpr uint32_t registryRights(RegistryAccess access) {
    return access == RegistryAccess::Write ? kKeyQueryValue | kKeySetValue : kKeyRead;
}

// Settings strings hold at most 260 characters (a full path); longer values are not read.
constexpr std::size_t kMaxRegistryStringChars = 260;
constexpr std::size_t kUnlimitedRegistryBytes = SIZE_MAX;

struct NamedRegistryValue {
    std::string name;
    RegistryValue value;
};

// An open key; destroying it closes it.
class RegistryKey {
  public:
    virtual ~RegistryKey() = default;

    // Empty when the value is missing, cannot be read or is larger than maxBytes.
    virtual std::optional<RegistryValue> queryValue(const std::string& name,
                                                    std::size_t maxBytes) = 0;
    // Fails on a key opened with read access.
    virtual bool setValue(const std::string& name, const RegistryValue& value) = 0;
    virtual bool deleteValue(const std::string& name) = 0;
    // In the system's order: subkeys by name, values as stored. A failure ends the list.
    virtual std::vector<std::string> subKeyNames() = 0;
    virtual std::vector<NamedRegistryValue> values() = 0;

    // Typed access. A value of another type reads as missing.
    // REG_SZ or REG_EXPAND_SZ (not expanded), up to kMaxRegistryStringChars.
    std::optional<std::string> readString(const std::string& name);
    bool writeString(const std::string& name, const std::string& text);
    std::optional<uint32_t> readDword(const std::string& name);
    bool writeDword(const std::string& name, uint32_t value);
    std::optional<std::vector<std::string>> readMultiString(const std::string& name);
    bool writeMultiString(const std::string& name, const std::vector<std::string>& strings);
    std::optional<std::vector<uint8_t>> readBinary(const std::string& name,
                                                   std::size_t maxBytes = kUnlimitedRegistryBytes);
    bool writeBinary(const std::string& name, const std::vector<uint8_t>& data);
};

class Registry {
  public:
    virtual ~Registry() = default;
    // Null when the key is missing or access is refused.
    virtual std::unique_ptr<RegistryKey> openKey(RegistryHive hive, const std::string& path,
                                                 RegistryAccess access) = 0;
    // Creates the key and any missing parents, then opens it with all rights (kKeyAllAccess).
    virtual std::unique_ptr<RegistryKey> createKey(RegistryHive hive, const std::string& path) = 0;
    // Only a key without subkeys can be deleted; it needs the delete right (kKeyDelete).
    virtual bool deleteKey(RegistryHive hive, const std::string& path) = 0;
};

} // namespace platform
