#include "ui/advanced/Administration.h"

#include "ui/edits/DialogKeys.h"

namespace ui {

namespace {
constexpr int kSupervisorCodeLength = 8;
} // namespace

TFormAdministration::TFormAdministration(channel::Channel& channel, AdministrationHost& host)
    : kit::Form("TFormAdministration"), channel_(channel), host_(host) {
    declareClientSize(220, 99);
    setKeyPreview(true);
    ImageSupervisor_code.setImageIndex(0);
    EdtSupervisorCode.setMaxLength(kSupervisorCodeLength);

    onShow = [this] { FormShow(); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    btnOK.onClick = [this] { btnOKClick(); };
    btnCancel.onClick = [this] { btnCancelClick(); };
}

void TFormAdministration::FormShow() {
    host_.setSupervisorDialogOpen(true);
    host_.closeSettingsWindows();
    host_.setPendingAction(PendingAction::SupervisorCode);
    EdtSupervisorCode.setFocus();
}

void TFormAdministration::refuse(const char* catalogueKey) {
    host_.showError(catalogueKey);
    EdtSupervisorCode.setFocus();
}

void TFormAdministration::btnOKClick() {
    setModalResult(kit::mrNone);
    if (EdtSupervisorCode.length() != kSupervisorCodeLength) {
        refuse("SupervisorCode_Error1");
        return;
    }
    const std::string encoded = host_.EncodeSupervisorCode();
    // A second try before the router counts as unreachable; none after a cancel, which is the
    // user's own act (Escape ends the utility) and says nothing.
    bool answered = channel_.sendCommand_SupervisorCode(encoded);
    if (!answered && !channel_.cancelled()) answered = channel_.sendCommand_SupervisorCode(encoded);
    if (!answered && channel_.cancelled()) return;
    if (!answered) {
        // The pending action stays on the code dialog, so the notice's Retry comes back here.
        host_.showConnectionTrouble();
        close();
        return;
    }
    if (channel_.sessionToken().empty()) {
        refuse("SupervisorCode_Error2");
        return;
    }
    host_.setPendingAction(PendingAction::SiteSurvey);
    setModalResult(kit::mrOk);
}

void TFormAdministration::btnCancelClick() {
    host_.exitUtility();
}

void TFormAdministration::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnOKClick(); }, [this] { btnCancelClick(); });
}

void TFormAdministration::FormClose(kit::CloseAction&) {
    host_.setSupervisorDialogOpen(false);
}

} // namespace ui
