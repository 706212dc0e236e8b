/*
 * Keeps progress clamped to the range; changed() runs on every setRange, but only on progress
 * changes that move the value.
 */
#include "kit/Gauge.h"

#include <algorithm>

namespace kit {

void Gauge::setRange(int minValue, int maxValue) {
    min_ = minValue;
    // A max below the min collapses onto it: setRange(50, 10) gives [50, 50].
    max_ = std::max(minValue, maxValue);
    progress_ = std::clamp(progress_, min_, max_);
    changed();
}

void Gauge::setProgress(int progress) {
    progress = std::clamp(progress, min_, max_);
    if (progress_ == progress) return;
    progress_ = progress;
    changed();
}

} // namespace kit
