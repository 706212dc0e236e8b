/*
 * Starts Winsock and returns WSAStartup's error; granted is read from the zeroed data even when
 * the call fails.
 */
#include "platform/SocketLayer.h"

#include <winsock2.h>

namespace platform {

int startSocketLayer(uint16_t requested, uint16_t& granted) {
    WSADATA data{};
    const int error = WSAStartup(requested, &data);
    granted = data.wVersion;
    return error;
}

} // namespace platform
