/*
 * Shows a catalogue message, a connection failure or free text, choosing the icon from the kind
 * and the buttons from what is shown. Every answer handler reads the recorded Shown rather than
 * the label, so two entries that read alike still act apart. Yes starts the work tied to the
 * message, through the host or the shared flags. No undoes a choice or records a refusal for two
 * entries, and Retry carries out the pending action again. answered_ is cleared on each showing,
 * so a close without an answer can be told apart.
 */
#include "ui/notices/Mesg2.h"

#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "platform/RegistryWrite.h"
#include "ui/notices/Mesg.h"

namespace ui {

TFormMesg2::TFormMesg2(const MessageCatalogue& catalogue, NoticeFlags& flags,
                       PendingActions& pending, Mesg2Host& host, TFormMesg& progress,
                       Mesg2Services services)
    : kit::Form("TFormMesg2"), catalogue_(catalogue), flags_(flags), pending_(pending), host_(host),
      progress_(progress), services_(std::move(services)) {
    declareClientSize(240, 96);
    setKeyPreview(true);
    setKind(kMessageInformation);
    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction&) { FormClose(); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    btnYes.onClick = [this] { btnYesClick(); };
    btnNo.onClick = [this] { btnNoClick(); };
    btnOK.onClick = [this] { btnOKClick(); };
    btnClose.onClick = [this] { btnOKClick(); };
    btnRetry.onClick = [this] { btnRetryClick(); };
}

void TFormMesg2::setKind(int kind) {
    // Kinds other than 2, 3 and 4, such as 0 or 1, show the OK icon.
    ImageOK.setVisible(kind != kMessageQuestion && kind != kMessageWarning &&
                       kind != kMessageError);
    ImageConfirmation.setVisible(kind == kMessageQuestion);
    ImageWarning.setVisible(kind == kMessageWarning);
    ImageError.setVisible(kind == kMessageError);
}

void TFormMesg2::showMessage(Msg entry, int kind, bool modal) {
    present(catalogue_.text(entry), {entry, false}, kind, modal);
}

void TFormMesg2::showConnectionFailure(Msg failure, int kind, bool modal) {
    present(catalogue_.text(failure) + "\n" + catalogue_.text(Msg::Mesg2_Error15), {failure, true},
            kind, modal);
}

void TFormMesg2::showText(const std::string& text, int kind, bool modal) {
    present(text, {}, kind, modal);
}

void TFormMesg2::present(const std::string& text, Shown shown, int kind, bool modal) {
    LabMsg1.setCaption(text);
    // Recorded before showing, because FormShow picks the buttons from it while the dialog opens.
    shown_ = shown;
    setKind(kind);
    if (modal)
        showModal();
    else
        show();
}

bool TFormMesg2::shows(Msg entry) const {
    // A connection failure carries its entry but never matches it, so Yes, No and OK do not act on
    // it. Free text has no entry and matches nothing.
    return !shown_.connectionFailure && shown_.entry == entry;
}

bool TFormMesg2::showsAnyOf(std::initializer_list<Msg> entries) const {
    for (Msg entry : entries)
        if (shows(entry)) return true;
    return false;
}

void TFormMesg2::showButtons(bool ok, bool yesNo, bool retryClose) {
    btnOK.setVisible(ok);
    btnYes.setVisible(yesNo);
    btnNo.setVisible(yesNo);
    btnRetry.setVisible(retryClose);
    btnClose.setVisible(retryClose);
}

void TFormMesg2::FormShow() {
    answered_ = false;
    if (shown_.connectionFailure) {
        showButtons(false, false, true);
    } else if (showsAnyOf({Msg::Mesg2_Error12, Msg::Mesg2_Error14, Msg::Mesg2_Error18,
                           Msg::Mesg2_Error21, Msg::Mesg_ResetDefault1, Msg::Mesg2_Error22,
                           Msg::Mesg2_Error25, Msg::Mesg2_Error28, Msg::Mesg2_Error29,
                           Msg::Mesg2_Error27, Msg::Check_Msg2})) {
        showButtons(false, true, false);
    } else {
        showButtons(true, false, false);
    }
    CBDonotShow.setVisible(shows(Msg::Mesg2_Error27));
}

void TFormMesg2::FormClose() {
    setCaption(catalogue_.text(Msg::FormMesg_Caption));
    // Closed with its close box or Escape: as good as No, so the hide box shows what was sent.
    if (!answered_ && shows(Msg::Mesg2_Error22) && !host_.privateSsidEditOpen())
        host_.restoreHideSsidChoice();
    // Set after the check, so a second close without a new showing does not restore the choice
    // again.
    answered_ = true;
}

void TFormMesg2::closeMainWindows(const std::string& logLine) {
    host_.closeAdvancedWindow();
    host_.log(logLine);
    host_.closeSiteSurvey();
}

void TFormMesg2::resetDevice() {
    // The flags are cleared before the reset timer starts, so an earlier device change count or a
    // gone router cannot end the new reset at once.
    flags_.resetInProgress = true;
    flags_.routerGone = false;
    flags_.deviceChangeCount = 0;
    progress_.startReset();
    // The guest pop-ups stay off while the router resets; closing the progress notice puts the
    // timer back.
    host_.setGuestNotificationTimer(false);
    host_.log("FormSiteSurvey->Close5");
    host_.closeSiteSurvey();
    host_.sendResetDefault();
}

void TFormMesg2::importProfiles() {
    // Outside the advanced window the import runs bare. Inside it, the apply gauge is up while the
    // import runs.
    if (!flags_.importFromAdvancedWindow) {
        host_.importProfiles();
        return;
    }
    progress_.showApplyProgress(Msg::Mesg_Setting1);
    host_.importProfiles();
    progress_.close();
    // This dialog is still inside its own showing: once it has closed, the profile page says
    // whether the router took the profiles and reads its list again.
    kit::post([this] { host_.refreshProfilePage(); });
}

void TFormMesg2::rememberDoNotShow() {
    // Written only when ticked, the same for Yes and No, as the string "1" under
    // ReadDisconnectInfo; registry lines go to the host's log.
    if (!CBDonotShow.checked()) return;
    platform::writeRegistryString(services_.registry, platform::RegistryHive::LocalMachine,
                                  services_.settingsKeyPath, "ReadDisconnectInfo", "1",
                                  [this](const std::string& line) { host_.log(line); });
}

void TFormMesg2::btnYesClick() {
    // answered_ is set before close, so FormClose does not treat the answer as a dismissal.
    answered_ = true;
    hide();
    if (shows(Msg::Mesg2_Error12)) {
        kit::beginBusy();
        host_.switchAdapterToDhcp();
        kit::endBusy();
    } else if (shows(Msg::Mesg2_Error14)) {
        closeMainWindows("FormSiteSurvey->Close4");
        host_.startReinstall();
    } else if (shows(Msg::Mesg2_Error18)) {
        host_.deleteSelectedProfile();
    } else if (shows(Msg::Mesg2_Error21)) {
        host_.editProfileKeepingSsid();
    } else if (shows(Msg::Mesg_ResetDefault1)) {
        resetDevice();
    } else if (showsAnyOf({Msg::Mesg2_Error25, Msg::Mesg2_Error29})) {
        importProfiles();
    } else if (shows(Msg::Mesg2_Error28)) {
        // These three answers only set a flag; the window that asked reads it once a modal showing
        // returns.
        flags_.retryProfilesConfirmed = true;
    } else if (shows(Msg::Mesg2_Error27)) {
        rememberDoNotShow();
        flags_.connectConfirmed = true;
    } else if (shows(Msg::Check_Msg2)) {
        flags_.firmwareUpgradeConfirmed = true;
    } else if (shows(Msg::Mesg2_Error22)) {
        closeMainWindows("FormSiteSurvey->Close6");
        host_.sendPrivateNetworkChange();
        host_.openSiteSurvey();
    }
    close();
}

void TFormMesg2::btnNoClick() {
    answered_ = true;
    hide();
    if (shows(Msg::Mesg2_Error22)) {
        if (!host_.privateSsidEditOpen()) host_.restoreHideSsidChoice();
    } else if (shows(Msg::Mesg2_Error27)) {
        rememberDoNotShow();
        flags_.connectConfirmed = false;
    }
    close();
}

void TFormMesg2::btnOKClick() {
    // Close shares this handler. On a connection failure or free text it only closes, since shows
    // matches neither.
    if (shows(Msg::Mesg2_Error13)) {
        closeMainWindows("FormSiteSurvey->Close3");
        host_.startReinstall();
    }
    hide();
    close();
}

void TFormMesg2::btnRetryClick() {
    // Closed first; the pending action then runs again as the last tray command set it.
    close();
    pending_.carryOut();
}

void TFormMesg2::FormKeyDown(int& key) {
    if (key == kit::kKeyEscape) close();
}

} // namespace ui
