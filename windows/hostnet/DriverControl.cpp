/*
 * Finds a present device by its driver's service name, ignoring case. Its enabled state is changed
 * only when it is changeable and not already as wanted. ReloadDriver builds a disable, a pause and
 * an enable on top of this.
 */
#include "hostnet/DriverControl.h"

#include "hostnet/TextCase.h"
#include "kit/EventLoop.h"

namespace hostnet {

namespace {

bool isChangeable(const platform::NodeStatus& node) {
    return (node.status & platform::kDnDisableable) &&
           node.problem != platform::kProblemHardwareDisabled;
}

bool isDisabled(const platform::NodeStatus& node) {
    return (node.status & platform::kDnHasProblem) && node.problem == platform::kProblemDisabled;
}

} // namespace

bool DriverControl::SetDeviceEnabled(const std::string& serviceName, bool enable,
                                     bool logFailures) {
    auto list = devices_.presentDevices();
    if (!list) {
        if (logFailures)
            log_("SetupDiGetClassDevs(NULL,NULL,NULL,DIGCF_PRESENT | DIGCF_ALLCLASSES) Failed");
        return false;
    }
    bool changed = false;
    for (size_t i = 0; i < list->count(); ++i) {
        platform::NodeStatus node;
        if (!list->nodeStatus(i, node)) continue;
        if (!equalsIgnoringCase(list->serviceName(i), serviceName)) continue;
        // Only the first device with the service name is considered. After a change its status is
        // read again, and the change counts only if the device now is in the wanted state.
        if (isChangeable(node) && enable == isDisabled(node) && list->changeState(i, enable) &&
            list->nodeStatus(i, node))
            changed = isDisabled(node) != enable;
        break;
    }
    if (!changed && logFailures)
        log_(enable ? "Unable to load the driver." : "Unable to unload the driver.");
    return changed;
}

bool DriverControl::ReloadDriver(const std::string& serviceName) {
    // The enable's result is not checked, so true means only that the disable happened.
    if (!SetDeviceEnabled(serviceName, false, true)) return false;
    kit::sleepMs(500);
    SetDeviceEnabled(serviceName, true, true);
    return true;
}

} // namespace hostnet
