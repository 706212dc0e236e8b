/*
 * Turns each repair into a RepairRequest and either runs it in this process or starts an elevated
 * instance whose command line carries the request. That instance's carryOut parses the request,
 * runs it there and returns an exit code. carryOutElevated maps that code back to true only for
 * kRepairDone.
 */
#include "hostnet/HostRepairs.h"

#include "kit/EventLoop.h"

namespace hostnet {

bool HostRepairs::setDeviceEnabled(const std::string& serviceName, bool enable) {
    // Run here, the device switch logs no failures, because logFailures keeps its default.
    return repair({RepairRequest::Kind::SetDevice, serviceName, std::string(), enable});
}

bool HostRepairs::switchToDhcp(const std::string& keyId, const std::string& adapterName) {
    return repair({RepairRequest::Kind::SwitchToDhcp, keyId, adapterName, false});
}

bool HostRepairs::readProfilesAsAdministrator(const std::string& handOverFile) {
    return carryOutElevated(
        {RepairRequest::Kind::ReadProfiles, handOverFile, std::string(), false});
}

int HostRepairs::carryOut(const std::vector<std::string>& arguments) {
    RepairRequest request;
    // Arguments that do not parse to a request end the instance with kRepairBadRequest, and
    // nothing is changed.
    if (!parseRepairArguments(arguments, request)) {
        log_("Repair refused: not a repair this utility asks for.");
        return kRepairBadRequest;
    }
    return carryOutHere(request) ? kRepairDone : kRepairNotDone;
}

bool HostRepairs::repair(const RepairRequest& request) {
    // When elevation_ reports elevation needed, the request goes to an elevated instance;
    // otherwise it runs in this process.
    return elevation_.needed() ? carryOutElevated(request) : carryOutHere(request);
}

bool HostRepairs::carryOutHere(const RepairRequest& request) {
    switch (request.kind) {
    case RepairRequest::Kind::SetDevice:
        return drivers_.SetDeviceEnabled(request.first, request.enable);
    case RepairRequest::Kind::SwitchToDhcp:
        return dhcp_.SwitchToDhcp(request.first, request.second);
    case RepairRequest::Kind::ReadProfiles:
        break;
    }
    return readProfilesHere && readProfilesHere(request.first);
}

bool HostRepairs::carryOutElevated(const RepairRequest& request) {
    const std::vector<std::string> arguments = repairArguments(request);
    // The elevation prompt may wait for the user; the windows keep painting meanwhile.
    platform::ElevatedOutcome outcome = platform::ElevatedOutcome::Failed;
    uint32_t exitCode = kRepairNotDone;
    kit::runWhileWaiting([&] { outcome = elevation_.runSelf(arguments, exitCode); });
    switch (outcome) {
    case platform::ElevatedOutcome::Refused:
        log_("Repair not made: administrator rights were refused.");
        return false;
    case platform::ElevatedOutcome::Failed:
        log_("Repair not made: the utility could not be started with administrator rights.");
        return false;
    case platform::ElevatedOutcome::Ran:
        break;
    }
    // Only an instance that ran sets an exit code. Any code other than kRepairDone gives false,
    // and kRepairBadRequest also adds a log line.
    if (exitCode == kRepairBadRequest) log_("Repair not made: the elevated utility refused it.");
    return exitCode == kRepairDone;
}

} // namespace hostnet
