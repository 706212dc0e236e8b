/*
 * Builds the XML provisioning document that WZC takes for one network. It carries the escaped
 * SSID, a fixed ESS connection type and the WZC words for the authentication and cipher codes. A
 * key element is added only for WEP, TKIP or AES. Automatic key provision and 802.1X are always
 * written as 0.
 */
#include "hostwifi/WzcProfile.h"

#include "hostwifi/ProfileCodes.h"
#include "hostwifi/XmlEscape.h"

namespace hostwifi {

namespace {
constexpr char kProvisioningNamespace[] = "http://www.microsoft.com/provisioning/WirelessProfile";
} // namespace

const char* wzcAuthenticationWord(int authCode) {
    switch (authCode) {
    case kAuthOpen:
        return "Open";
    case kAuthWpaPsk:
        return "WPAPSK";
    case kAuthShared:
        return "Shared";
    case kAuthWpa:
        return "WPA";
    case kAuthWpa2:
        return "WPA2";
    case kAuthWpa2Psk:
        return "WPA2PSK";
    default:
        // An unknown code gives an empty authentication element in the document.
        return "";
    }
}

const char* wzcEncryptionWord(int cipherCode) {
    switch (cipherCode) {
    case kCipherNone:
        return "None";
    case kCipherWep:
        return "WEP";
    case kCipherTkip:
        return "TKIP";
    case kCipherAes:
        return "AES";
    default:
        return "";
    }
}

std::string WzcProfileDocument(const std::string& ssid, int authCode, int cipherCode,
                               const std::string& key, int keyIndex) {
    std::string document = std::string("<?xml version=\"1.0\"?>\n") +
                           "<wp:WirelessProfile xmlns:wp=\"" + kProvisioningNamespace + "\">\n" +
                           "<wp:version>1</wp:version>\n" + "<wp:ssid xml:space=\"preserve\">" +
                           XmlEscape(ssid) + "</wp:ssid>\n" +
                           "<wp:connectionType>ESS</wp:connectionType>\n" + "<wp:authentication>" +
                           wzcAuthenticationWord(authCode) + "</wp:authentication>\n" +
                           "<wp:encryption>" + wzcEncryptionWord(cipherCode) + "</wp:encryption>\n";
    const std::string networkKey =
        "<wp:networkKey xml:space=\"preserve\">" + XmlEscape(key) + "</wp:networkKey>";
    // WEP also gets a keyIndex converted by wepKeyIndex. TKIP and AES get only the key. "None" and
    // unknown cipher codes get no key element at all.
    if (cipherCode == kCipherWep)
        document += networkKey + "\n<wp:keyIndex>" + std::to_string(wepKeyIndex(keyIndex)) +
                    "</wp:keyIndex>\n";
    else if (cipherCode == kCipherTkip || cipherCode == kCipherAes)
        document += networkKey + "\r\n";
    return document + "<wp:keyProvidedAutomatically>0</wp:keyProvidedAutomatically>\n" +
           "<wp:IEEE802.1XEnabled>0</wp:IEEE802.1XEnabled>\n" + "</wp:WirelessProfile>\n";
}

} // namespace hostwifi
