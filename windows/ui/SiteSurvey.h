#pragma once
#include "kit/Form.h"
#include "kit/Timer.h"

// Its window is filled in by the work on its own feature; until then it exists, empty, so the
// start-up order and lookups by class name hold.
namespace ui {

class TFormSiteSurvey : public kit::Form {
  public:
    TFormSiteSurvey() : kit::Form("TFormSiteSurvey") {}

    // Follows the router's link state while the window is open.
    kit::Timer TimerWLCState{2000};
};

} // namespace ui
