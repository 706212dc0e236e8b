#pragma once
// Static text; the caption is its text.
#include "kit/Control.h"

namespace kit {

class Label : public Control {
  public:
    using Control::Control;
};

} // namespace kit
