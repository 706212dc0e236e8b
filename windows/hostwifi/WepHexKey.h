#pragma once
#include <string>

namespace hostwifi {

// With open authentication and WEP, a 5- or 13-character key is installed as the upper-case
// hex digits of its characters (10 or 26 digits); any other key stays as it is.
std::string wepKeyForProfile(const std::string& key, int authCode, int cipherCode);

} // namespace hostwifi
