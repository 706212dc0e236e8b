/*
 * One guest's approval pop-up. setGuest stores the name and MAC that a decision is sent for; each
 * button hands its code to onDecision, and every close runs onClosed.
 */
#include "ui/notices/ApproveNotice.h"

namespace ui {

TFormApproveNotice::TFormApproveNotice() : kit::Form("TFormApproveNotice") {
    declareClientSize(196, 52);
    setStayOnTop(true);
    // This label only carries the sentence ending, which setGuest appends to the shown name.
    LabApproveNoticeMsg2.hide();
    btnApprove.onClick = [this] { btnApproveClick(); };
    btnIgnore.onClick = [this] { btnIgnoreClick(); };
    btnBlock.onClick = [this] { btnBlockClick(); };
    onClose = [this](kit::CloseAction&) {
        if (onClosed) onClosed();
    };
}

void TFormApproveNotice::setGuest(const std::string& userName, const std::string& macText,
                                  const std::string& shownName) {
    userName_ = userName;
    macText_ = macText;
    LabApproveNoticeMsg1.setCaption(shownName + " " + LabApproveNoticeMsg2.caption());
}

void TFormApproveNotice::btnApproveClick() {
    hide();
    if (onDecision) onDecision(kGuestApprove);
}

void TFormApproveNotice::btnIgnoreClick() {
    // Unlike Approve, Ignore and Block leave the pop-up shown; closing it is left to the
    // onDecision handler.
    if (onDecision) onDecision(kGuestIgnore);
}

void TFormApproveNotice::btnBlockClick() {
    if (onDecision) onDecision(kGuestBlock);
}

} // namespace ui
