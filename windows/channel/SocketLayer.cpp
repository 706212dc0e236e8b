/*
 * Starts the socket layer through an injected startup call and accepts only version 2.2; the
 * clean-up writes a log line and nothing else.
 */
#include "channel/SocketLayer.h"

namespace channel {

namespace {
constexpr uint16_t kVersion22 = 0x0202;
}

bool initializeWinsock(const SocketStartup& startup,
                       const std::function<void(const std::string&)>& log) {
    uint16_t granted = 0;
    if (startup(kVersion22, granted) != 0) {
        log("(initializeWinsock)WSAStartup Failed");
        return false;
    }
    // A layer that grants any other version, even a newer one, is refused.
    if (granted != kVersion22) {
        log("(initializeWinsock)WSAStartup Failed because of its version");
        return false;
    }
    return true;
}

void myCleanSocket(const std::function<void(const std::string&)>& log) {
    log("myCleanSocket");
}

} // namespace channel
