/*
 * Copies the header's words out with memcpy, so the block need not be aligned. The first word, the
 * block's size, is read alone and checked before all 16 bytes are read.
 */
#include "hostnet/DeviceBroadcast.h"

#include <cstring>

namespace hostnet {

DeviceBroadcast readDeviceBroadcast(const void* header) {
    DeviceBroadcast broadcast;
    if (!header) return broadcast;
    uint32_t words[4];
    std::memcpy(words, header, sizeof words[0]);
    if (words[0] < sizeof words) return broadcast;
    std::memcpy(words, header, sizeof words);
    broadcast.deviceType = words[1];
    broadcast.flagsWord = words[3];
    return broadcast;
}

} // namespace hostnet
