#pragma once
// How long the progress notice follows an upload: 50 s and 23 s per started MiB of the image, at
// least 180 s; the notice's gauge moves once per hundredth of it.
#include <cstdint>

namespace firmware {

uint32_t uploadSeconds(uint64_t imageSize);
uint32_t progressTickMs(uint64_t imageSize);

} // namespace firmware
