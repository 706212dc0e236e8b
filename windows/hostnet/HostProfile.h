#pragma once
// The profile this computer's Wi-Fi gets for the router's private network: the key and the host
// profile codes derived from the router's security codes.
#include "hostnet/HostCommands.h"

#include <string>

namespace hostnet {

struct HostProfile {
    std::string ssid;
    std::string key;
    int keyIndex = 0;
    int cipherCode = 1;
    int authCode = 1;
};

int hostAuthCode(int wlAuth);
int hostCipherCode(int wlEncrypt);
HostProfile hostProfileFor(const PrivateNetwork& network);

} // namespace hostnet
