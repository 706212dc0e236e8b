#pragma once
// The notice shown while the router joins a network, at the taskbar corner.
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Gauge.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "platform/hostnet/Taskbar.h"

#include <string>

namespace ui {

// What the notice needs from the site survey window.
class ConnectingHost {
  public:
    virtual ~ConnectingHost() = default;
    // False when the shell cannot say; the notice then opens at the work area's corner.
    virtual bool taskbarPosition(platform::TaskbarPosition& position) = 0;
    virtual platform::ScreenRect workArea() = 0;
    // Cancel: the router goes back to trying its stored profiles, unless it has joined
    // meanwhile (CancelJoin).
    virtual void cancelJoin() = 0;
};

class TFormConnecting : public kit::Form {
  public:
    explicit TFormConnecting(ConnectingHost& host);

    // Sets the line to "Connecting to" (translatable), a space, the SSID and "...", and shows
    // the notice at the taskbar corner (again, when it is open already).
    void showFor(const std::string& ssid);
    // True from show until close.
    bool isShown() const;
    // Closes the notice when it is open.
    void closeNotice();

    kit::Label LabConnectingMsg1{*this, {"LabConnectingMsg1", {7, 7, 186, 10}}};
    // Holds the translated "Connecting to" that starts the shown line.
    kit::Label LabConnectingMsg2{*this, {"LabConnectingMsg2", {7, 7, 186, 10}}};
    kit::Gauge spSkinAnimateGauge1{*this, {"spSkinAnimateGauge1", {7, 22, 186, 10}}};
    kit::Button btnCancel{*this,
                          {"btnCancel", {143, 40, 50, 14}, kit::kAnchorRight | kit::kAnchorBottom}};
    // Moves the gauge while the notice is open.
    kit::Timer gaugeAnimationTimer{100};

    void btnCancelClick();
    void FormClose(kit::CloseAction& action);

  private:
    void placeAtTaskbarCorner();

    ConnectingHost& host_;
    bool shown_ = false;
};

} // namespace ui
