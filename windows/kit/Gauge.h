#pragma once
// A progress bar; the progress is kept within [min, max].
#include "kit/Control.h"

namespace kit {

class Gauge : public Control {
  public:
    using Control::Control;

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int progress() const { return progress_; }
    void setRange(int minValue, int maxValue);
    void setProgress(int progress);

  private:
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
};

} // namespace kit
