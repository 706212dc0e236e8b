#pragma once
// A push button. A button with a modal result sets it on its form after onClick, which ends a
// modal loop.
#include "kit/Control.h"
#include "kit/ModalResult.h"

namespace kit {

class Button : public Control {
  public:
    using Control::Control;

    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { modalResult_ = result; }

    bool click() override;

  private:
    ModalResult modalResult_ = mrNone;
};

} // namespace kit
