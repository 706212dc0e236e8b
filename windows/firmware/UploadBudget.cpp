/*
 * Derives the wait from image size: a 5.5 MiB image counts 6 started MiB, giving 50 + 138 = 188 s
 * and a tick every 1880 ms; images up to 5 MiB give less than 180 s and take the floor.
 */
#include "firmware/UploadBudget.h"

namespace firmware {

uint32_t uploadSeconds(uint64_t imageSize) {
    constexpr uint64_t kMiB = 1048576;
    const uint64_t seconds = 50 + 23 * ((imageSize + kMiB - 1) / kMiB);
    return seconds < 180 ? 180 : static_cast<uint32_t>(seconds);
}

uint32_t progressTickMs(uint64_t imageSize) {
    return uploadSeconds(imageSize) * 10;
}

} // namespace firmware
