#pragma once
// Reinstalling the utility from the router: the router reboots into its installer mode and
// shows up as a CD drive carrying the setup program, which is then started.
#include "hostnet/HostCommands.h"
#include "hostnet/HostRepairs.h"
#include "kit/Timer.h"
#include "platform/SystemInfo.h"
#include "platform/hostnet/Drives.h"
#include "platform/hostnet/ProgramLauncher.h"

namespace hostnet {

// The progress notice (TFormMesg) as the reinstall drives it.
class ReinstallNotice {
  public:
    virtual ~ReinstallNotice() = default;
    // Mesg_UpgradeUtility1, tick counter 0, gauge 0 and visible, OK hidden, shown.
    virtual void showUpdating() = 0;
    virtual int tickCounter() = 0;
    virtual void setTickCounter(int ticks) = 0;
    virtual int gaugeProgress() = 0;
    virtual void setGaugeProgress(int progress) = 0;
    // Gauge hidden, OK shown, closed; with gaveUp the text becomes Mesg_UpgradeUtility2 first.
    virtual void finish(bool gaveUp) = 0;
};

struct ReinstallParts {
    platform::ProgramLauncher& launcher;
    platform::Drives& drives;
    platform::SystemInfo& systemInfo;
    HostRepairs& repairs;
    HostCommands& commands;
    kit::Timer& timerSearchCdrom;
    ReinstallNotice& notice;
};

class Reinstall {
  public:
    explicit Reinstall(ReinstallParts parts) : p_(parts) {}

    void start();
    void searchForCdrom();

  private:
    void runDeviceService(const char* verb);
    ReinstallParts p_;
};

} // namespace hostnet
