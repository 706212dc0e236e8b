#pragma once
// An image taken from the window's image list by index (-1: none).
#include "kit/Control.h"

namespace kit {

class Picture : public Control {
  public:
    using Control::Control;

    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);

  private:
    int imageIndex_ = -1;
};

} // namespace kit
