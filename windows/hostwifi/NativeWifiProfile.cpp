#include "hostwifi/NativeWifiProfile.h"

#include "hostwifi/ProfileCodes.h"
#include "hostwifi/XmlEscape.h"

namespace hostwifi {

namespace {

constexpr char kProfileNamespace[] = "http://www.microsoft.com/networking/WLAN/profile/v1";

std::string authEncryption(const char* authentication, const char* encryption) {
    std::string section =
        std::string("<authEncryption><authentication>") + authentication + "</authentication>";
    if (encryption) section += std::string("<encryption>") + encryption + "</encryption>";
    return section + "<useOneX>false</useOneX></authEncryption>";
}

std::string sharedKey(const char* keyType, const std::string& key) {
    return std::string("<sharedKey><keyType>") + keyType +
           "</keyType><protected>false</protected><keyMaterial xml:space=\"preserve\">" +
           XmlEscape(key) + "</keyMaterial></sharedKey>";
}

std::string securityBody(int iAuthen, int keyIndex, const std::string& key, int iEncrypt) {
    if (iAuthen == kAuthOpen || iAuthen == kAuthShared) {
        const char* authentication = iAuthen == kAuthOpen ? "open" : "shared";
        if (iEncrypt == kCipherNone) return authEncryption(authentication, "none");
        if (iEncrypt != kCipherWep) return "";
        return authEncryption(authentication, "WEP") + sharedKey("networkKey", key) + "<keyIndex>" +
               std::to_string(wepKeyIndex(keyIndex) - 1) + "</keyIndex>";
    }
    if (iAuthen == kAuthWpaPsk || iAuthen == kAuthWpa2Psk) {
        const char* encryption = iEncrypt == kCipherTkip  ? "TKIP"
                                 : iEncrypt == kCipherAes ? "AES"
                                                          : nullptr;
        return authEncryption(iAuthen == kAuthWpaPsk ? "WPAPSK" : "WPA2PSK", encryption) +
               sharedKey(key.size() == 64 ? "networkKey" : "passPhrase", key);
    }
    return "";
}

} // namespace

std::string CreateNativeWiFiProfile(const std::string& ssid, int iAuthen, int keyIndex,
                                    const std::string& key, int iEncrypt) {
    const std::string name = XmlEscape(ssid);
    return std::string("<?xml version=\"1.0\"?>") + "<WLANProfile xmlns=\"" + kProfileNamespace +
           "\">\n" + "<name>" + name + "</name>" + "<SSIDConfig><SSID><name>" + name +
           "</name></SSID><nonBroadcast>true</nonBroadcast></SSIDConfig>" +
           "<connectionType>ESS</connectionType><connectionMode>auto</connectionMode>" +
           "<autoSwitch>false</autoSwitch>" + "<MSM><security>" +
           securityBody(iAuthen, keyIndex, key, iEncrypt) + "</security></MSM></WLANProfile>";
}

} // namespace hostwifi
