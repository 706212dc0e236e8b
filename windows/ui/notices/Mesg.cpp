/*
 * Runs the progress notice. Each start method puts up a message and enables one of four timers.
 * Their tick handlers move the gauge and, in reset and firmware mode, watch the shared device
 * flags for the router coming back. finish swaps in the outcome text and leaves OK for the user,
 * while endProgress and the connect wait close the notice. Closing stops every timer, sets the
 * guest notification timer as the site survey switch says and enables the settings windows again.
 */
#include "ui/notices/Mesg.h"

#include "kit/KeyCodes.h"
#include "ui/notices/Mesg3.h"

namespace ui {

namespace {

constexpr int kResetTickLimit = 200;
constexpr int kFirmwareTickLimit = 100;
constexpr int kConnectStep = 5;
constexpr int kGaugeFull = 100;

} // namespace

// Timer intervals are in milliseconds: 600 for reset, 2700 until startFirmwareUpload sets its own,
// 100 for apply and 3000 for the connect wait.
TFormMesg::TFormMesg(const MessageCatalogue& catalogue, NoticeFlags& flags, PendingActions& pending,
                     MesgHost& host)
    : kit::Form("TFormMesg"), resetProgressTimer(600), firmwareProgressTimer(2700),
      applyProgressTimer(100), connectWaitTimer(3000), catalogue_(catalogue), flags_(flags),
      pending_(pending), host_(host) {
    declareClientSize(240, 80);
    setKeyPreview(true);
    spSkinGauge1.setRange(0, 100);
    resetProgressTimer.onTimer = [this] { advanceResetProgress(); };
    firmwareProgressTimer.onTimer = [this] { advanceFirmwareProgress(); };
    applyProgressTimer.onTimer = [this] { advanceApplyProgress(); };
    connectWaitTimer.onTimer = [this] { advanceConnectWait(); };
    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction&) { FormClose(); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    btnOK.onClick = [this] { btnOKClick(); };
}

void TFormMesg::showProgress(Msg text, kit::Timer& timer) {
    shown_ = text;
    LabMsg1.setCaption(catalogue_.text(text));
    spSkinGauge1.setProgress(0);
    // One timer at a time: another one still running would move the same gauge.
    stopTimers();
    timer.setEnabled(true);
    spSkinGauge1.setVisible(true);
    btnOK.setVisible(false);
    show();
}

void TFormMesg::showProgress(Msg text) {
    shown_ = text;
    LabMsg1.setCaption(catalogue_.text(text));
    spSkinGauge1.setProgress(0);
    spSkinGauge1.setVisible(true);
    btnOK.setVisible(false);
    show();
}

void TFormMesg::showApplyProgress(Msg text) {
    showProgress(text, applyProgressTimer);
}

void TFormMesg::setProgress(int progress) {
    spSkinGauge1.setProgress(progress);
}

void TFormMesg::endProgress(const Msg* text) {
    if (text) {
        shown_ = *text;
        LabMsg1.setCaption(catalogue_.text(*text));
    }
    spSkinGauge1.setVisible(false);
    btnOK.setVisible(true);
    close();
}

void TFormMesg::startReset() {
    resetTicks = 0;
    showProgress(Msg::Mesg_ResetDefault2, resetProgressTimer);
}

void TFormMesg::startFirmwareUpload(uint32_t tickMs) {
    firmwareTicks = 0;
    firmwareProgressTimer.setInterval(tickMs);
    showProgress(Msg::Mesg_UpgradeUtility1, firmwareProgressTimer);
}

void TFormMesg::failFirmwareUpload() {
    flags_.resetInProgress = false;
    finish(firmwareProgressTimer, Msg::Mesg_UpgradeFW1);
}

void TFormMesg::startConnectWait() {
    showProgress(Msg::Mesg_Connecting1, connectWaitTimer);
}

void TFormMesg::advanceGauge() {
    // The gauge stops at 99, so it reaches 100 only when a reset or upload is seen to succeed; an
    // apply run stays at 99 until endProgress.
    if (spSkinGauge1.progress() < 99) spSkinGauge1.setProgress(spSkinGauge1.progress() + 1);
}

void TFormMesg::finish(kit::Timer& timer, Msg text) {
    shown_ = text;
    LabMsg1.setCaption(catalogue_.text(text));
    timer.setEnabled(false);
    spSkinGauge1.setVisible(false);
    btnOK.setVisible(true);
}

void TFormMesg::advanceResetProgress() {
    // The count is compared before it goes up, so the give-up text appears on the 202nd tick,
    // about two minutes at 600 ms.
    if (resetTicks++ > kResetTickLimit) {
        flags_.resetInProgress = false;
        finish(resetProgressTimer, Msg::Mesg_ResetDefault4);
    }
    advanceGauge();
    // Two device changes while the router is gone prompt a new adapter read. The count goes back
    // to 0 whether or not the adapter is back, so the next read waits for two more changes.
    if (flags_.deviceChangeCount >= 2 && flags_.routerGone) {
        if (host_.routerAdapterFound()) {
            flags_.resetInProgress = false;
            flags_.routerGone = false;
            spSkinGauge1.setProgress(kGaugeFull);
            finish(resetProgressTimer, Msg::Mesg_ResetDefault3);
        }
        flags_.deviceChangeCount = 0;
    }
}

void TFormMesg::advanceFirmwareProgress() {
    // As for reset, the failure text appears on the 102nd tick, at whatever interval
    // startFirmwareUpload set.
    if (firmwareTicks++ > kFirmwareTickLimit) {
        flags_.resetInProgress = false;
        finish(firmwareProgressTimer, Msg::Mesg_UpgradeFW1);
    }
    advanceGauge();
    if (flags_.deviceChangeCount >= 2 && flags_.routerGone) {
        host_.log("TimerProgressFWTimer: GetAdapterInfo");
        if (host_.routerAdapterFound()) {
            flags_.resetInProgress = false;
            host_.showUploadedFirmwareVersion();
            spSkinGauge1.setProgress(kGaugeFull);
            finish(firmwareProgressTimer, Msg::Mesg_UpgradeFW2);
        }
        flags_.deviceChangeCount = 0;
    }
}

void TFormMesg::advanceApplyProgress() {
    advanceGauge();
}

void TFormMesg::advanceConnectWait() {
    // The gauge climbs 5 a tick from 0 and reaches 100 on the 20th tick. The 21st tick, about 63 s
    // in, hands over to the connection-trouble notice, which setConnectionTroubleNotice must have
    // set.
    if (spSkinGauge1.progress() > 99) {
        // The connection-trouble notice keeps checking from here on.
        connectWaitTimer.setEnabled(false);
        mesg3_->showTrouble();
        close();
        return;
    }
    spSkinGauge1.setProgress(spSkinGauge1.progress() + kConnectStep);
    // The link is checked after each step. Once it is up, the connect path's timer is stopped and
    // the action the user asked for runs before the notice closes.
    if (!host_.linkIsUp()) return;
    connectWaitTimer.setEnabled(false);
    host_.stopConnectPathwiseTimer();
    pending_.carryOut();
    close();
}

void TFormMesg::FormShow() {
    // shown_ is empty until a message is shown, and an empty value compares unequal here.
    if (shown_ == Msg::Mesg_Setting1) host_.setSettingsWindowsEnabled(false);
}

void TFormMesg::stopTimers() {
    resetProgressTimer.setEnabled(false);
    firmwareProgressTimer.setEnabled(false);
    applyProgressTimer.setEnabled(false);
    connectWaitTimer.setEnabled(false);
}

void TFormMesg::FormClose() {
    stopTimers();
    host_.setGuestNotificationTimer(host_.guestPromptOn());
    host_.setSettingsWindowsEnabled(true);
}

void TFormMesg::btnOKClick() {
    close();
}

void TFormMesg::FormKeyDown(int& key) {
    if (key == kit::kKeyEscape) close();
}

} // namespace ui
