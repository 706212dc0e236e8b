#pragma once
// Watches the computer's devices: rebuilds the adapter table when device nodes change, notices
// the router's USB function arriving or leaving, and starts the host session once it is back.
#include "hostnet/AdapterInfo.h"
#include "hostnet/AdapterLists.h"
#include "hostnet/DeviceBroadcast.h"
#include "hostnet/HostLog.h"
#include "hostnet/HostRoleDecision.h"
#include "hostnet/HostSession.h"
#include "hostnet/HostState.h"
#include "kit/Timer.h"

#include <utility>

namespace hostnet {

// The windows device presence touches (site survey and advanced settings) and the tray.
class PresenceSeams {
  public:
    virtual ~PresenceSeams() = default;
    virtual void closeAdvancedWindow() = 0;
    virtual bool siteSurveyExists() = 0;
    // Its closed flag.
    virtual bool siteSurveyClosed() = 0;
    // Its window has been created (a window of class "TFormSiteSurvey" is found).
    virtual bool siteSurveyWindowCreated() = 0;
    virtual void hideAndCloseSiteSurvey() = 0;
    // True: clear the network list, hide ImageEth_USB, ImageEth_Wireless and the
    // operation-mode message, show LabInitializingMsg. False: hide LabInitializingMsg.
    virtual void showSiteSurveyInitializing(bool initializing) = 0;
    // USB: LabConnectPathwise "USB", hostWifiCheckTimer stopped, the USB pictures. Otherwise:
    // "Wireless" and hostWifiCheckTimer started.
    virtual void showSiteSurveyLink(bool usb) = 0;
    // As a click on the tray icon: opens the site survey window.
    virtual void trayIconClick() = 0;
    virtual void runVersionCheck() = 0;
};

struct DevicePresenceParts {
    AdapterLists& lists;
    AdapterInfo& adapters;
    HostState& state;
    HostRoleDecision& hostRole;
    HostSession& hostSession;
    kit::Timer& timerGetAdapterInfo;
    kit::Timer& timerSearchCdrom;
    PresenceSeams& seams;
    LogFn log;
    const int& osClass; // the main form's, read when needed
};

class DevicePresence {
  public:
    explicit DevicePresence(DevicePresenceParts parts) : p_(std::move(parts)) {}

    // WM_DEVICECHANGE: the event code in the word parameter and the broadcast it points to.
    void OnDeviceChange(uint32_t event, const DeviceBroadcast& broadcast);
    void RefreshAdapters();
    void pollAdapters();

  private:
    bool routerHasNoAddressYet() const;
    void devNodesChanged();

    DevicePresenceParts p_;
};

} // namespace hostnet
