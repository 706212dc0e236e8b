#include "hostwifi/AddWirelessProfile.h"

#include "hostwifi/SecretMask.h"
#include "hostwifi/WepHexKey.h"
#include "shell/OsDetection.h"

namespace hostwifi {

void WirelessProfiles::AddWirelessProfile(const std::string& ssid, const std::string& typedKey,
                                          int keyIndex, int cipherCode, int authCode) {
    const std::string prefix = "(NorvaneControl - AddWirelessProfile)";
    p_.log(prefix + "SSID:" + ssid);
    p_.log(prefix + "Key:" + maskedKey(typedKey));
    p_.log(prefix + "Authentication:" + std::to_string(authCode));
    p_.log(prefix + "Encryption:" + std::to_string(cipherCode));
    p_.log(prefix + "KeyIndex:" + std::to_string(keyIndex));
    const std::string key = wepKeyForProfile(typedKey, authCode, cipherCode);

    using hostnet::AdapterColumn;
    const auto wireless = [&](int i) {
        return p_.lists.item(AdapterColumn::ComboBoxAdapterType, i) == "WIRELESS";
    };
    if (p_.osClass == OS_XP_SP2 || p_.osClass == OS_XP_SP3) {
        p_.log(prefix + "WIN_XP x32 SP2 and later, then add profile to WZC");
        for (int i = 0; i < p_.lists.count(); ++i)
            if (wireless(i))
                p_.wzc.CreateWirelessProfile(p_.lists.item(AdapterColumn::ComboBoxAdapterName, i),
                                             ssid, authCode, cipherCode, key, keyIndex);
    } else if (p_.osClass == OS_VISTA || p_.osClass == OS_WIN7) {
        p_.log("(NorvaneControl)WIN_VISTA/WIN_7, then add profile to WiFi");
        for (int i = 0; i < p_.lists.count(); ++i) {
            if (!wireless(i)) continue;
            if (p_.nativeWifi.selectInterface(i) < 0) continue;
            p_.nativeWifi.NativeWiFiConnectProfile(ssid, authCode, 0, true, keyIndex, key,
                                                   cipherCode);
        }
    }
}

} // namespace hostwifi
