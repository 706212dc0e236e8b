/*
 * Controls the WZC service and each adapter's ControlFlags. IsZeroConfig scores the setup: 2 for a
 * running service plus 1 for a managed adapter. WindowsZeroConfig uses that score, marks the
 * adapter, starts the service and polls for up to seven seconds until the score reaches 3.
 * ZeroConfigService starts or stops the service through the service manager, and switches a
 * disabled service to demand start before starting it.
 */
#include "hostwifi/ZeroConfig.h"

namespace hostwifi {

namespace {
bool runningOrStarting(uint32_t state) {
    return state == platform::kServiceRunning || state == platform::kServiceStartPending;
}
} // namespace

std::string zeroConfigInterfaceKey(const std::string& adapterName) {
    // The same per-adapter key that WzcInstaller scans for "Static#" values.
    return "SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\" + adapterName;
}

bool ZeroConfig::ZeroConfigService(bool start) {
    log_(start ? "ZeroConfigService(true)" : "ZeroConfigService(false)");
    auto manager = services_.openManager();
    if (!manager) {
        log_("OpenSCManager(lpMachineName, lpDatabaseName, dwDesiredAccess) Failed");
        return false;
    }
    auto service = manager->openService(kZeroConfigServiceName);
    if (!service) {
        log_("OpenService(hSCManager, lpServiceName, dwDesiredAccess) Failed");
        return false;
    }
    uint32_t state = 0;
    if (!service->queryState(state)) {
        log_("QueryServiceStatus(hService, &ServiceStatus) Failed");
        return false;
    }
    // A service already running or starting counts as started, and no start call is made.
    if (start) return runningOrStarting(state) || startService(*service);
    return stopService(*service, state);
}

bool ZeroConfig::startService(platform::Service& service) {
    const uint32_t error = service.start();
    if (error == 0) return true;
    // Reported as a failure, so WindowsZeroConfig's single retry runs a second later.
    if (error == platform::kErrorServiceAlreadyRunning) {
        log_("StartService Error : 1056 because of service is starting!");
        return false;
    }
    if (error != platform::kErrorServiceDisabled) {
        log_("StartService Errored! ErrorCode = " + std::to_string(error));
        return false;
    }
    log_("StartService Error! ErrorCode=1058(DISABLED)");
    // A disabled service is set to demand start and started once more. A nonzero code from either
    // step ends with false.
    if (const uint32_t changed = service.setDemandStart()) {
        log_("ChangeServiceConfig Error!! ErrorCode : " + std::to_string(changed));
        return false;
    }
    if (const uint32_t again = service.start()) {
        log_("StartService Error(in ChangeServiceConfig)!! ErrorCode : " + std::to_string(again));
        return false;
    }
    return true;
}

bool ZeroConfig::stopService(platform::Service& service, uint32_t state) {
    // A stopped service needs nothing. Any other state, pending ones included, gets a stop call.
    if (state == platform::kServiceStopped) return true;
    if (const uint32_t error = service.stop()) {
        log_("StopService Error!! ErrorCode : " + std::to_string(error));
        return false;
    }
    return true;
}

int ZeroConfig::IsZeroConfig(const std::string& adapterName) {
    int result = 0;
    if (auto manager = services_.openManager())
        if (auto service = manager->openService(kZeroConfigServiceName)) {
            uint32_t state = 0;
            if (service->queryState(state) && state == platform::kServiceRunning) result += 2;
        }
    auto key =
        registry_.openKey(platform::RegistryHive::LocalMachine, zeroConfigInterfaceKey(adapterName),
                          platform::RegistryAccess::Read);
    // A missing adapter key counts as managed. For example, a running service with no key scores
    // 3, and a stopped one scores 1.
    if (!key) return result + 1;
    const auto flags = key->readDword("ControlFlags");
    if (flags && (*flags & kZeroConfigManaged)) result += 1;
    return result;
}

void ZeroConfig::markAdapter(const std::string& adapterName) {
    auto manager = services_.openManager();
    auto service = manager ? manager->openService(kZeroConfigServiceName) : nullptr;
    auto key = registry_.createKey(platform::RegistryHive::LocalMachine,
                                   zeroConfigInterfaceKey(adapterName));
    if (!key) return;
    const auto flags = key->readDword("ControlFlags");
    // When the flags value is missing or the managed bit is already set, nothing is written and
    // the service is not touched.
    if (!flags || (*flags & kZeroConfigManaged)) return;
    uint32_t state = 0;
    // The service is stopped before the flag is written; the result of that stop is not checked.
    if (service && service->queryState(state) && runningOrStarting(state)) service->stop();
    key->writeDword("ControlFlags", *flags | kZeroConfigManaged);
}

void ZeroConfig::WindowsZeroConfig(bool, const std::string& adapterName) {
    log_("Enter WindowsZeroConfig");
    if (IsZeroConfig(adapterName) == 3) return;
    markAdapter(adapterName);
    if (!ZeroConfigService(true)) {
        log_("ZeroConfigService(true) try again");
        PumpWait(1000);
        ZeroConfigService(true);
    }
    PumpWait(1000);
    // Checks up to seven times, a second apart, then returns without telling the caller whether
    // the score reached 3.
    for (int i = 0; i < 7; ++i) {
        if (IsZeroConfig(adapterName) == 3) return;
        PumpWait(1000);
        log_("(WindowsZeroConfig)WindowsZeroConfig(true) wait loop");
    }
}

} // namespace hostwifi
