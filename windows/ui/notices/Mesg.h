#pragma once
// The progress notice: a text, a gauge and OK, driven by one of four timers (reset, firmware
// upload, applying a setting, waiting for the link to the router).
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Gauge.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "ui/notices/NoticeFlags.h"
#include "ui/notices/PendingAction.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>

namespace ui {

class TFormMesg3;

// What the progress notice needs from the rest of the utility.
class MesgHost {
  public:
    virtual ~MesgHost() = default;
    virtual void log(const std::string& text) = 0;
    // Device link check in silent mode: true when the router can be reached.
    virtual bool linkIsUp() = 0;
    // Reads the host adapters again: true when the router's adapter is back.
    virtual bool routerAdapterFound() = 0;
    virtual void stopConnectPathwiseTimer() = 0;
    virtual void setGuestNotificationTimer(bool running) = 0;
    // The site survey window's guest-prompt switch.
    virtual bool guestPromptOn() = 0;
    // The advanced settings window and the site survey window's guest sharing group.
    virtual void setSettingsWindowsEnabled(bool enabled) = 0;
    virtual void showUploadedFirmwareVersion() = 0;
};

class TFormMesg : public kit::Form {
  public:
    TFormMesg(const MessageCatalogue& catalogue, NoticeFlags& flags, PendingActions& pending,
              MesgHost& host);

    // The connect wait hands over to this notice when it runs out.
    void setConnectionTroubleNotice(TFormMesg3& notice) { mesg3_ = &notice; }

    // Gauge at 0 and shown, OK hidden, the notice shown non-modal; the owner of the work moves
    // the gauge (setProgress) and ends it with endProgress.
    void showProgress(Msg text);
    // The same, with the notice's own apply timer moving the gauge.
    void showApplyProgress(Msg text);
    int progress() const { return spSkinGauge1.progress(); }
    void setProgress(int progress);
    // The gauge hidden, OK back, the notice closed; `text` replaces the message when given.
    void endProgress(const Msg* text = nullptr);
    void startReset();
    bool resetRunning() const { return resetProgressTimer.enabled(); }
    // The router takes its new firmware: the gauge moves every `tickMs`.
    void startFirmwareUpload(uint32_t tickMs);
    // The router refused the upload: the firmware mode ends at once with its failure text.
    void failFirmwareUpload();
    // Started by the device link check when the router cannot be reached.
    void startConnectWait();

    void advanceResetProgress();
    void advanceFirmwareProgress();
    void advanceApplyProgress();
    void advanceConnectWait();
    void FormShow();
    void FormClose();
    void btnOKClick();
    void FormKeyDown(int& key);

    kit::Label LabMsg1{*this, {"LabMsg1", {7, 7, 226, 30}}};
    kit::Gauge spSkinGauge1{*this, {"spSkinGauge1", {7, 42, 226, 10}}};
    kit::Button btnOK{*this, {"btnOK", {95, 60, 50, 14}}};
    kit::Timer resetProgressTimer;
    kit::Timer firmwareProgressTimer;
    kit::Timer applyProgressTimer;
    kit::Timer connectWaitTimer;
    int resetTicks = 0;
    int firmwareTicks = 0;

  private:
    // showProgress with `timer` started: one of the notice's own timers drives it.
    void showProgress(Msg text, kit::Timer& timer);
    void stopTimers();
    void advanceGauge();
    // Stops `timer` and leaves `text` with OK for the user.
    void finish(kit::Timer& timer, Msg text);

    const MessageCatalogue& catalogue_;
    NoticeFlags& flags_;
    PendingActions& pending_;
    MesgHost& host_;
    TFormMesg3* mesg3_ = nullptr;
    // The message shown; what the notice does on showing goes by it, not by its text.
    std::optional<Msg> shown_;
};

} // namespace ui
