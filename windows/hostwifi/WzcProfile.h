#pragma once
// The wireless provisioning document that Wireless Zero Configuration takes on XP and 2003.
#include <string>

namespace hostwifi {

// The WZC words of the host profile codes; empty for other codes.
const char* wzcAuthenticationWord(int authCode);
const char* wzcEncryptionWord(int cipherCode);

std::string WzcProfileDocument(const std::string& ssid, int authCode, int cipherCode,
                               const std::string& key, int keyIndex);

} // namespace hostwifi
