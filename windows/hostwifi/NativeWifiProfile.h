#pragma once
// The Native WiFi profile document for a network: version 1 of the WLAN profile schema.
#include <string>

namespace hostwifi {

// The profile's name is the SSID. iAuthen and iEncrypt are host profile codes; a WEP key index
// outside 1 to 4 is taken to the nearest.
std::string CreateNativeWiFiProfile(const std::string& ssid, int iAuthen, int keyIndex,
                                    const std::string& key, int iEncrypt);

} // namespace hostwifi
