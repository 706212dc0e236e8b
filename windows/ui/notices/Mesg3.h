#pragma once
// The connection-trouble notice: shown when the router cannot be reached, it keeps checking
// in the background and carries out the pending action once the link is back.
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "ui/notices/NoticeFlags.h"
#include "ui/notices/PendingAction.h"

namespace ui {

// What the connection-trouble notice needs from the rest of the utility.
class Mesg3Host {
  public:
    virtual ~Mesg3Host() = default;
    virtual void log(const std::string& text) = 0;
    // Device link check in silent mode: true when the router can be reached.
    virtual bool linkIsUp() = 0;
    virtual void stopConnectPathwiseTimer() = 0;
    virtual void closeSupervisorCodeDialog() = 0;
    // Empties the code field and shows the dialog modally.
    virtual void showSupervisorCodeDialog() = 0;
};

class TFormMesg3 : public kit::Form {
  public:
    TFormMesg3(NoticeFlags& flags, PendingActions& pending, Mesg3Host& host);

    // Shown when the router cannot be reached; it checks for it every 3 s until it is back.
    void showTrouble();
    void checkLinkIsBack();
    void btnRetryClick();
    void btnCloseClick();
    void FormShow();
    void FormClose();

    kit::Label LabMsg3_1{*this, {"LabMsg3_1", {7, 7, 226, 24}}};
    kit::Label LabMsg3_2{*this, {"LabMsg3_2", {7, 34, 226, 66}}};
    kit::Button btnRetry{*this, {"btnRetry", {68, 104, 50, 14}}};
    kit::Button btnClose{*this, {"btnClose", {122, 104, 50, 14}}};
    kit::Timer linkCheckTimer;

  private:
    NoticeFlags& flags_;
    PendingActions& pending_;
    Mesg3Host& host_;
};

} // namespace ui
