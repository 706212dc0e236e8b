/*
 * Drives a reinstall in two steps. start stops the device service, reboots the router, disables
 * its driver service, shows the progress notice and starts the CD-ROM search timer. Each
 * searchForCdrom tick advances the gauge and scans all drives for a CD-ROM carrying the marker
 * file; a find launches its setup program, while passing the tick limit gives up. Either way the
 * device service is started again, the timer stops and the notice finishes.
 */
#include "hostnet/Reinstall.h"

namespace hostnet {

namespace {
// Ticks are counted in the notice, not here, so the limit holds across timer calls.
const int kGiveUpTicks = 120;
const char kRouterDriverService[] = "usb_rndisx";
const char kMarkerFile[] = "QX410ZKP.ico";
const char kSetupProgram[] = "Setup.exe";
const char kSetupParameters[] = "/z\"Reinstall\"";
} // namespace

void Reinstall::runDeviceService(const char* verb) {
    p_.launcher.runHidden(p_.systemInfo.systemDirectory() + "\\net.exe",
                          std::string(verb) + " RtkDevSvc");
}

void Reinstall::start() {
    runDeviceService("stop");
    p_.commands.reboot();
    p_.repairs.setDeviceEnabled(kRouterDriverService, false);
    p_.notice.showUpdating();
    p_.timerSearchCdrom.setEnabled(true);
}

void Reinstall::searchForCdrom() {
    const int ticks = p_.notice.tickCounter();
    p_.notice.setTickCounter(ticks + 1);
    // The check reads the count before it was raised, so 122 ticks run before giving up: the one
    // that reads 121 is the last.
    if (ticks > kGiveUpTicks) {
        runDeviceService("start");
        p_.timerSearchCdrom.setEnabled(false);
        p_.notice.finish(true);
        return;
    }
    // Capped at 99, so the gauge never shows completion while the search still runs.
    if (p_.notice.gaugeProgress() < 99) p_.notice.setGaugeProgress(p_.notice.gaugeProgress() + 1);

    for (const std::string& root : p_.drives.logicalDriveRoots()) {
        if (p_.drives.driveType(root) != platform::DriveType::CdRom) continue;
        if (!p_.drives.fileExists(root + kMarkerFile)) continue;
        p_.timerSearchCdrom.setEnabled(false);
        p_.launcher.shellStart(root + kSetupProgram, kSetupParameters, root);
        runDeviceService("start");
        // Setting the counter past the limit makes any further tick take the give-up path.
        p_.notice.setTickCounter(kGiveUpTicks + 1);
        p_.notice.finish(false);
    }
}

} // namespace hostnet
