#pragma once
// A captioned frame; controls inside it name it as their parent, and radio buttons inside it
// form one group.
#include "kit/Control.h"

namespace kit {

class GroupBox : public Control {
  public:
    using Control::Control;
};

} // namespace kit
