#pragma once
#include "kit/Form.h"

// Its window is filled in by the work on its own feature; until then it exists, empty, so the
// start-up order and lookups by class name hold.
namespace ui {

class TFormHideSSID : public kit::Form {
  public:
    TFormHideSSID() : kit::Form("TFormHideSSID") {}
};

} // namespace ui
