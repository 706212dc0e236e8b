#pragma once
// The connection-trouble notice: shown when the router cannot be reached, it keeps checking
// in the background and carries out the pending action once the link is back.
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "ui/NoticeFlags.h"
#include "ui/NoticeHost.h"
#include "ui/PendingAction.h"

namespace ui {

class TFormMesg3 : public kit::Form {
  public:
    TFormMesg3(NoticeFlags& flags, PendingActions& pending, NoticeHost& host);

    void TimerProgressConnectTimer();
    void btnRetryClick();
    void btnCloseClick();
    void FormShow();
    void FormClose();

    kit::Label LabMsg3_1{*this, {"LabMsg3_1", {7, 7, 226, 24}}};
    kit::Label LabMsg3_2{*this, {"LabMsg3_2", {7, 34, 226, 66}}};
    kit::Button btnRetry{*this, {"btnRetry", {68, 104, 50, 14}, "Retry"}};
    kit::Button btnClose{*this, {"btnClose", {122, 104, 50, 14}, "Close"}};
    kit::Timer TimerProgressConnect;

  private:
    NoticeFlags& flags_;
    PendingActions& pending_;
    NoticeHost& host_;
};

} // namespace ui
