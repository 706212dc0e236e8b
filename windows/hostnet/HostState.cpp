/*
 * Formats the host identity as eight zero-padded upper-case hex digits, e.g. 0x1A2B gives
 * "00001A2B".
 */
#include "hostnet/HostState.h"

#include <cstdio>

namespace hostnet {

std::string hostNumberText(uint32_t hostIdentity) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", unsigned(hostIdentity));
    return text;
}

} // namespace hostnet
