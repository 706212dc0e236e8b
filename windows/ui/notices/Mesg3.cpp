/*
 * Shows the connection-trouble notice and polls the link every 3 s until it is back, then carries
 * out the pending action and closes. connectionTrouble stays set while the notice is shown.
 */
#include "ui/notices/Mesg3.h"

namespace ui {

TFormMesg3::TFormMesg3(NoticeFlags& flags, PendingActions& pending, Mesg3Host& host)
    : kit::Form("TFormMesg3"), linkCheckTimer(3000), flags_(flags), pending_(pending), host_(host) {
    declareClientSize(240, 125);
    linkCheckTimer.onTimer = [this] { checkLinkIsBack(); };
    btnRetry.onClick = [this] { btnRetryClick(); };
    btnClose.onClick = [this] { btnCloseClick(); };
    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction&) { FormClose(); };
}

void TFormMesg3::showTrouble() {
    linkCheckTimer.setEnabled(true);
    show();
}

void TFormMesg3::checkLinkIsBack() {
    if (!host_.linkIsUp()) return;
    linkCheckTimer.setEnabled(false);
    host_.stopConnectPathwiseTimer();
    pending_.carryOut();
    close();
}

void TFormMesg3::btnRetryClick() {
    close();
    // carryOut skips the supervisor code, so Retry shows its dialog here instead.
    if (pending_.current() != PendingAction::SupervisorCode) {
        pending_.carryOut();
        return;
    }
    host_.log("FormAdministration->Show3");
    host_.showSupervisorCodeDialog();
}

void TFormMesg3::btnCloseClick() {
    close();
}

void TFormMesg3::FormShow() {
    host_.closeSupervisorCodeDialog();
    flags_.connectionTrouble = true;
}

void TFormMesg3::FormClose() {
    // Every way out stops the link check and the connect path's timer.
    flags_.connectionTrouble = false;
    linkCheckTimer.setEnabled(false);
    host_.stopConnectPathwiseTimer();
}

} // namespace ui
