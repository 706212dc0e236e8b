/*
 * Declares HostNetLink, one object serving four hostnet interfaces: device presence, the host
 * session, the link check and the reinstall notice. It references the running Pathwise for all of
 * them and holds only the reinstall tick counter itself.
 */
#pragma once
#include "hostnet/DevicePresence.h"
#include "hostnet/HostSession.h"
#include "hostnet/LinkCheck.h"
#include "hostnet/Reinstall.h"

class Pathwise;

// What host network discovery asks of the windows: the site survey and advanced windows, the
// supervisor code dialog, the notices, and the host's own Wi-Fi.
class HostNetLink : public hostnet::PresenceSeams,
                    public hostnet::HostSessionSeams,
                    public hostnet::LinkCheckSeams,
                    public hostnet::ReinstallNotice {
  public:
    explicit HostNetLink(Pathwise& app) : app_(app) {}

    void closeAdvancedWindow() override;
    bool siteSurveyExists() override;
    bool siteSurveyClosed() override;
    bool siteSurveyWindowCreated() override;
    void hideAndCloseSiteSurvey() override;
    void showSiteSurveyInitializing(bool initializing) override;
    void showSiteSurveyLink(bool usb) override;
    void trayIconClick() override;
    void runVersionCheck() override;

    bool advancedBusy() override;
    void copyPrivateToAdvanced(const hostnet::PrivateNetwork& network) override;
    void addWirelessProfile(const hostnet::HostProfile& profile) override;
    bool nativeWifiCurrentSsid(int adapterIndex, std::string& ssid) override;
    void recordPrivateNetwork(const hostnet::HostProfile& profile) override;
    void sendPendingProfileExport() override;

    void showSupervisorDialog() override;
    void showConnectWait() override;
    void showStaticAddressWarning() override;
    void joinPrivateNetwork() override;

    void showUpdating() override;
    // The tick counter is only stored here. These two accessors expose it, and showUpdating resets
    // it to 0.
    int tickCounter() override { return reinstallTicks_; }
    void setTickCounter(int ticks) override { reinstallTicks_ = ticks; }
    int gaugeProgress() override;
    void setGaugeProgress(int progress) override;
    void finish(bool gaveUp) override;

  private:
    // This is referenced, not owned, so the Pathwise must outlive the link and any task it posts.
    Pathwise& app_;
    int reinstallTicks_ = 0;
};
