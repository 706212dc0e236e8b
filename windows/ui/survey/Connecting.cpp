/*
 * Shows the connecting notice. showFor builds its line from the hidden label's translatable prefix
 * and the SSID, places the form beside the taskbar or at the work area's corner, and starts a
 * timer that steps the gauge. shown_ tracks the open state from showFor until FormClose, which
 * also stops the timer and rewinds the gauge. Cancel hides the notice and hands the join back to
 * the host.
 */
#include "ui/survey/Connecting.h"

#include "ui/notices/TaskbarCorner.h"

namespace ui {

namespace {
constexpr int kGaugeStep = 5;
} // namespace

TFormConnecting::TFormConnecting(ConnectingHost& host) : kit::Form("TFormConnecting"), host_(host) {
    declareClientSize(200, 58);
    LabConnectingMsg2.hide();
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    btnCancel.onClick = [this] { btnCancelClick(); };
    gaugeAnimationTimer.onTimer = [this] {
        // The gauge steps by 5 on each tick and wraps to 0 once past the maximum. Example: with a
        // maximum of 100, the step from 100 would give 105, so it becomes 0.
        const int next = spSkinAnimateGauge1.progress() + kGaugeStep;
        spSkinAnimateGauge1.setProgress(next > spSkinAnimateGauge1.maxValue() ? 0 : next);
    };
}

void TFormConnecting::showFor(const std::string& ssid) {
    LabConnectingMsg1.setCaption(LabConnectingMsg2.caption() + " " + ssid + "...");
    placeAtTaskbarCorner();
    show();
    shown_ = true;
    gaugeAnimationTimer.setEnabled(true);
}

void TFormConnecting::placeAtTaskbarCorner() {
    const kit::Size size = measure();
    platform::TaskbarPosition taskbar;
    const ScreenOrigin origin = host_.taskbarPosition(taskbar)
                                    ? besideTaskbar(taskbar, size.width, size.height)
                                    : atWorkAreaCorner(host_.workArea(), size.width, size.height);
    setPosition(origin.left, origin.top);
}

bool TFormConnecting::isShown() const {
    return shown_;
}

void TFormConnecting::closeNotice() {
    if (shown_) close();
}

void TFormConnecting::btnCancelClick() {
    hide();
    host_.cancelJoin();
    close();
}

void TFormConnecting::FormClose(kit::CloseAction&) {
    shown_ = false;
    gaugeAnimationTimer.setEnabled(false);
    spSkinAnimateGauge1.setProgress(0);
}

} // namespace ui
