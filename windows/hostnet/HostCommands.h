#pragma once
// The router commands host network discovery sends, through the command channel. The main form
// implements this over the channel: each call fills the device state, runs the builder and
// reads the reply.
#include <cstdint>
#include <string>

namespace hostnet {

// The private network as get_private leaves it in the device state.
struct PrivateNetwork {
    std::string ssid; // wl_ssid
    int auth = 0;     // wl_auth
    int encrypt = 0;  // wl_encrypt
    int keyIndex = 0; // wl_keyIndex
    std::string wepKey;
    std::string wpaKey;
};

class HostCommands {
  public:
    virtual ~HostCommands() = default;
    virtual bool hasSessionToken() = 0;
    virtual bool getHost(std::string& hostNumber) = 0;
    // Puts the number into the device state and sends set_host.
    virtual bool setHost(const std::string& hostNumber) = 0;
    // popupOn: the reply's pop-up setting.
    virtual bool getGuestApproval(bool& popupOn) = 0;
    virtual bool setDmz(uint32_t address) = 0;
    virtual bool getPrivate(PrivateNetwork& network) = 0;
    virtual bool reboot() = 0;
};

} // namespace hostnet
