/*
 * Installs one profile through the Wireless Zero Configuration provisioning object.
 * CreateWirelessProfile first deletes registry entries for the same SSID, then calls
 * createProfile. createProfile makes sure WZC manages the adapter, builds the document and hands
 * it over. The returned status chooses between success, a duplicate retry, stopping, or one more
 * try. Deleting duplicates stops the service; the next createProfile then finds IsZeroConfig below
 * 3 and has WindowsZeroConfig start it again.
 */
#include "hostwifi/WzcInstaller.h"

#include "hostwifi/GuidText.h"
#include "hostwifi/SecretMask.h"
#include "hostwifi/StaticProfileSsid.h"
#include "hostwifi/WzcProfile.h"
#include "hostwifi/WzcStatusText.h"

namespace hostwifi {

namespace {
constexpr int kStatusDuplicateNetwork = 27;
constexpr int kStatusNotStarted = 1717;
constexpr int kStatusWpa2Unsupported = 7;
// Values with longer names or larger data are skipped rather than read as preferred-network
// records.
constexpr size_t kMaxValueName = 64;
constexpr size_t kMaxValueData = 1024;
} // namespace

bool WzcInstaller::removeDuplicates(const std::string& adapterName, const std::string& ssid) {
    auto key = registry_.createKey(platform::RegistryHive::LocalMachine,
                                   zeroConfigInterfaceKey(adapterName));
    if (!key) return false;
    std::vector<std::string> matching;
    for (const platform::NamedRegistryValue& value : key->values()) {
        if (value.name.size() > kMaxValueName || value.value.data.size() > kMaxValueData) continue;
        if (value.name.compare(0, 7, "Static#") != 0) continue;
        // A record too short for an SSID returns no value, which never equals the SSID, so it is
        // not deleted.
        if (staticProfileSsid(value.value.data) == ssid) matching.push_back(value.name);
    }
    // When nothing matched, the service is left running.
    if (matching.empty()) return true;
    // The service is stopped and given a second before any value is deleted.
    zeroConfig_.ZeroConfigService(false);
    PumpWait(1000);
    for (const std::string& name : matching) {
        log_("(DeleteWirelessProfile)Delete Duplicate Profile");
        // A failed delete stops at that value; values deleted before it stay deleted.
        if (!key->deleteValue(name)) return false;
    }
    return true;
}

void WzcInstaller::logStatus(int status) {
    if (status == 0) {
        log_("WZC Profile setting Success");
    } else if (status == kStatusNotStarted) {
        log_("WZC Configuration doesn't start");
    } else if (status == kStatusWpa2Unsupported) {
        log_("WZC Profile setting Failed : WPA2 doesn't support");
    } else {
        log_("WZC Profile setting Failed : " + std::to_string(status));
        for (const std::string& line : wzcStatusMeaning(status))
            log_(line);
    }
}

int WzcInstaller::createProfile(const std::string& adapterName, const std::string& ssid,
                                int authCode, int cipherCode, const std::string& key,
                                int keyIndex) {
    // 3 is the score IsZeroConfig gives for a running service plus an adapter managed by WZC.
    if (zeroConfig_.IsZeroConfig(adapterName) != 3) {
        log_("(CreateWirelessProfile)IsZeroConfig(NetTrans)!=3");
        zeroConfig_.WindowsZeroConfig(true, adapterName);
        PumpWait(3000);
    }
    platform::WlanGuid adapter;
    const bool named = parseGuid(adapterName, adapter);
    log_("NetTrans : " + adapterName);
    // The adapter name is logged before this check, so an unparsable name still appears in the log
    // before -1 is returned.
    if (!named) return -1;
    auto profile = provisioning_.create();
    if (!profile) {
        log_("CoCreateInstance Function Failed!");
        return -1;
    }
    const std::string document = WzcProfileDocument(ssid, authCode, cipherCode, key, keyIndex);
    log_(maskedProfileDocument(document));
    const int status = profile->createProfile(document, adapter);
    logStatus(status);
    return status;
}

bool WzcInstaller::CreateWirelessProfile(const std::string& adapterName, const std::string& ssid,
                                         int authCode, int cipherCode, const std::string& key,
                                         int keyIndex) {
    // The result is ignored: even if the key cannot be opened, the first attempt still goes ahead.
    removeDuplicates(adapterName, ssid);
    const auto attempt = [&] {
        return createProfile(adapterName, ssid, authCode, cipherCode, key, keyIndex);
    };
    int status = attempt();
    if (status == 0) {
        log_("CreateWirelessProfile Success!");
        return true;
    }
    log_("CreateWirelessProfile Fail : " + std::to_string(status));
    // For a duplicate or a service that has not started, duplicates are removed again. Then up to
    // two more attempts follow, a second apart, stopping at the first 0. If the removal fails, no
    // retry is made.
    if (status == kStatusDuplicateNetwork || status == kStatusNotStarted) {
        log_("Duplicate Profile Retry");
        if (removeDuplicates(adapterName, ssid)) {
            for (int retry = 0; retry < 2 && status != 0; ++retry) {
                PumpWait(1000);
                status = attempt();
                log_("Duplicate Profile Retry : " + std::to_string(status));
            }
        }
    } else if (status == kStatusWpa2Unsupported) {
        log_("WPA2-Personal is not supported");
    } else {
        // Any other status, including -1 from an unusable object, gets exactly one more attempt
        // after a second.
        PumpWait(1000);
        status = attempt();
        log_("Try Again : " + std::to_string(status));
    }
    return status == 0;
}

} // namespace hostwifi
