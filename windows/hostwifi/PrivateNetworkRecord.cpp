#include "hostwifi/PrivateNetworkRecord.h"

#include "platform/ProtectedValue.h"
#include "shell/Settings.h"

#include <cstdlib>

namespace hostwifi {

namespace {
int readNumber(platform::RegistryKey& key, const char* name) {
    const auto text = key.readString(name);
    return text ? std::atoi(text->c_str()) : 0;
}
} // namespace

void PrivateNetworkRecord::record(const hostnet::HostProfile& network) {
    auto key = registry_.openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                                 platform::RegistryAccess::Write);
    if (!key) return;
    key->writeString("PSSID", network.ssid);
    // A key that cannot be protected is not kept at all, rather than in clear.
    if (!platform::writeProtectedValue(*key, protection_, "PKEY", network.key))
        key->deleteValue("PKEY");
    key->writeString("PAUTHEN", std::to_string(network.authCode));
    key->writeString("PENCRYPT", std::to_string(network.cipherCode));
    key->writeString("PKEYINDEX", std::to_string(network.keyIndex));
}

std::optional<hostnet::HostProfile> PrivateNetworkRecord::read() {
    auto key = registry_.openKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath,
                                 platform::RegistryAccess::Read);
    if (!key) return std::nullopt;
    hostnet::HostProfile network;
    network.ssid = key->readString("PSSID").value_or("");
    network.key = platform::readProtectedValue(*key, protection_, "PKEY").value_or("");
    network.authCode = readNumber(*key, "PAUTHEN");
    network.cipherCode = readNumber(*key, "PENCRYPT");
    network.keyIndex = readNumber(*key, "PKEYINDEX");
    return network;
}

} // namespace hostwifi
