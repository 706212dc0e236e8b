/*
 * Wraps the Windows service control manager in the ServiceControl interfaces. openManager opens
 * the local manager with full access, the manager opens named services, and each wrapper closes
 * its own handle when destroyed. A failure to open comes back as nullptr. Service operations
 * return 0 on success or the thread's last error, except queryState, which returns a bool and
 * passes the state through its argument.
 */
#include "platform/wifi/win32/Win32ServiceControl.h"

#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform {

namespace {

// Must run right after the API call, before any other call can overwrite the last error.
uint32_t lastErrorUnless(BOOL succeeded) {
    return succeeded ? 0 : GetLastError();
}

class Win32Service : public Service {
  public:
    explicit Win32Service(SC_HANDLE handle) : handle_(handle) {}
    ~Win32Service() override { CloseServiceHandle(handle_); }

    bool queryState(uint32_t& state) override {
        SERVICE_STATUS status{};
        if (!QueryServiceStatus(handle_, &status)) return false;
        state = status.dwCurrentState;
        return true;
    }
    uint32_t start() override { return lastErrorUnless(StartServiceW(handle_, 0, nullptr)); }
    // SERVICE_NO_CHANGE and the null pointers leave every other setting alone; only the start type
    // becomes on demand.
    uint32_t setDemandStart() override {
        return lastErrorUnless(ChangeServiceConfigW(
            handle_, SERVICE_NO_CHANGE, SERVICE_DEMAND_START, SERVICE_NO_CHANGE, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    uint32_t stop() override {
        SERVICE_STATUS status{};
        // The status ControlService fills in is dropped; only 0 or the error code is returned.
        return lastErrorUnless(ControlService(handle_, SERVICE_CONTROL_STOP, &status));
    }

  private:
    SC_HANDLE handle_;
};

class Win32ServiceManager : public ServiceManager {
  public:
    explicit Win32ServiceManager(SC_HANDLE handle) : handle_(handle) {}
    ~Win32ServiceManager() override { CloseServiceHandle(handle_); }

    std::unique_ptr<Service> openService(const std::string& name) override {
        SC_HANDLE service = OpenServiceW(handle_, toWide(name).c_str(), SERVICE_ALL_ACCESS);
        if (!service) return nullptr;
        return std::make_unique<Win32Service>(service);
    }

  private:
    SC_HANDLE handle_;
};

} // namespace

std::unique_ptr<ServiceManager> Win32ServiceControl::openManager() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) return nullptr;
    return std::make_unique<Win32ServiceManager>(manager);
}

} // namespace platform
