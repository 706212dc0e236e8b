#include "platform/ProtectedValue.h"

namespace platform {

namespace {
// A protected key blob is far below this; the bound keeps a damaged value from being read whole.
constexpr std::size_t kMaxProtectedBytes = 4096;
} // namespace

bool writeProtectedValue(RegistryKey& key, DataProtection& protection, const std::string& name,
                         const std::string& secret) {
    std::vector<uint8_t> blob;
    if (!protection.protect(secret, blob)) return false;
    return key.writeBinary(name, blob);
}

std::optional<std::string> readProtectedValue(RegistryKey& key, DataProtection& protection,
                                              const std::string& name) {
    if (const auto blob = key.readBinary(name, kMaxProtectedBytes)) {
        std::string secret;
        if (!protection.unprotect(*blob, secret)) return std::nullopt;
        return secret;
    }
    return key.readString(name);
}

} // namespace platform
