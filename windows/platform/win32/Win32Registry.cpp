/*
 * Puts the Windows registry behind the Registry interfaces, taking UTF-8 names and converting them
 * to UTF-16 for each call. The registry opens or creates keys under the current-user or
 * local-machine root, and each open HKEY is wrapped in a key object that closes it when destroyed.
 * A key remembers the access it was opened with and refuses to set or delete values unless that
 * access is Write. Reads return nullopt on failure, and enumerations stop at the first error.
 */
#include "platform/win32/Win32Registry.h"

#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform {

namespace {

HKEY rootOf(RegistryHive hive) {
    // Every hive other than CurrentUser maps to local machine.
    return hive == RegistryHive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

class Win32RegistryKey : public RegistryKey {
  public:
    Win32RegistryKey(HKEY key, RegistryAccess access) : key_(key), access_(access) {}
    ~Win32RegistryKey() override { RegCloseKey(key_); }
    Win32RegistryKey(const Win32RegistryKey&) = delete;
    Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

    // A value larger than maxBytes fails with nullopt; kUnlimitedRegistryBytes instead sizes the
    // buffer from the registry itself.
    std::optional<RegistryValue> queryValue(const std::string& name,
                                            std::size_t maxBytes) override {
        const std::wstring wideName = toWide(name);
        DWORD type = 0;
        DWORD size = 0;
        if (maxBytes == kUnlimitedRegistryBytes) {
            // The value may grow between the size query and the read: ask again then.
            LONG result = ERROR_MORE_DATA;
            std::vector<uint8_t> data;
            // Each pass asks for the current size, then reads into a buffer that large. For
            // example, the size query says 12, the value grows to 20 before the read, the read
            // returns ERROR_MORE_DATA, and the next pass resizes to 20.
            while (result == ERROR_MORE_DATA) {
                if (RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size) !=
                    ERROR_SUCCESS)
                    return std::nullopt;
                data.resize(size);
                result =
                    RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, data.data(), &size);
            }
            if (result != ERROR_SUCCESS) return std::nullopt;
            // The read may store fewer bytes than the size query promised, so the buffer is
            // trimmed to what was written.
            data.resize(size);
            return RegistryValue{static_cast<RegistryType>(type), std::move(data)};
        }
        std::vector<uint8_t> data(maxBytes);
        size = static_cast<DWORD>(maxBytes);
        if (RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        // size now holds the bytes actually stored.
        data.resize(size);
        return RegistryValue{static_cast<RegistryType>(type), std::move(data)};
    }

    bool setValue(const std::string& name, const RegistryValue& value) override {
        // Fails without calling the system unless the key was opened or created for writing.
        if (access_ != RegistryAccess::Write) return false;
        return RegSetValueExW(key_, toWide(name).c_str(), 0, static_cast<DWORD>(value.type),
                              value.data.data(),
                              static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
    }

    bool deleteValue(const std::string& name) override {
        if (access_ != RegistryAccess::Write) return false;
        return RegDeleteValueW(key_, toWide(name).c_str()) == ERROR_SUCCESS;
    }

    std::vector<std::string> subKeyNames() override {
        std::vector<std::string> names;
        wchar_t name[256]; // the longest key name the system allows, and its terminator
        for (DWORD index = 0;; ++index) {
            // Reset each pass because the call overwrites it with the found name's length, which
            // leaves out the terminator.
            DWORD length = sizeof(name) / sizeof(name[0]);
            // Ends at the last key and equally at any other error, so a failure partway returns
            // the names found so far.
            if (RegEnumKeyExW(key_, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            names.push_back(fromWide(name, length));
        }
        return names;
    }

    std::vector<NamedRegistryValue> values() override {
        std::vector<NamedRegistryValue> found;
        DWORD longestName = 0;
        DWORD largestData = 0;
        // Sizes both buffers once from the key's longest value name and its largest data; the name
        // length leaves out the terminator, hence the +1.
        if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
            return found;
        std::vector<wchar_t> name(longestName + 1);
        std::vector<uint8_t> data(largestData);
        for (DWORD index = 0;; ++index) {
            // Both lengths are reset each pass, since the call overwrites them with this value's
            // sizes.
            DWORD nameLength = static_cast<DWORD>(name.size());
            DWORD size = static_cast<DWORD>(data.size());
            DWORD type = 0;
            if (RegEnumValueW(key_, index, name.data(), &nameLength, nullptr, &type, data.data(),
                              &size) != ERROR_SUCCESS)
                break;
            RegistryValue value{static_cast<RegistryType>(type),
                                std::vector<uint8_t>(data.begin(), data.begin() + size)};
            found.push_back({fromWide(name.data(), nameLength), std::move(value)});
        }
        return found;
    }

  private:
    HKEY key_;
    RegistryAccess access_;
};

} // namespace

std::unique_ptr<RegistryKey> Win32Registry::openKey(RegistryHive hive, const std::string& path,
                                                    RegistryAccess access) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(rootOf(hive), toWide(path).c_str(), 0, registryRights(access), &key) !=
        ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32RegistryKey>(key, access);
}

std::unique_ptr<RegistryKey> Win32Registry::createKey(RegistryHive hive, const std::string& path) {
    HKEY key = nullptr;
    // Opens the key if it exists and creates it as persistent otherwise; either way it comes back
    // writable.
    if (RegCreateKeyExW(rootOf(hive), toWide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        kKeyAllAccess, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32RegistryKey>(key, RegistryAccess::Write);
}

bool Win32Registry::deleteKey(RegistryHive hive, const std::string& path) {
    // RegDeleteKeyW removes only a key that has no subkeys.
    return RegDeleteKeyW(rootOf(hive), toWide(path).c_str()) == ERROR_SUCCESS;
}

} // namespace platform
