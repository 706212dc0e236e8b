/*
 * Lists every present device of every setup class through SetupAPI as an indexed list.
 * presentDevices opens the device-information set, and Win32DeviceList takes it over: it copies
 * each device's data once in its constructor and destroys the set in its destructor. Indexes
 * passed to the other calls refer to that copy, and an index out of range throws std::out_of_range
 * through vector::at.
 */
#include "platform/hostnet/win32/Win32DeviceControl.h"

#include "platform/win32/WideText.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

class Win32DeviceList : public DeviceList {
  public:
    explicit Win32DeviceList(HDEVINFO devices) : devices_(devices) {
        SP_DEVINFO_DATA data = {};
        data.cbSize = sizeof data;
        // Enumeration stops at the first index SetupDiEnumDeviceInfo rejects; cbSize, set once,
        // stays in place for each copy pushed.
        for (DWORD i = 0; SetupDiEnumDeviceInfo(devices_, i, &data); ++i)
            nodes_.push_back(data);
    }
    ~Win32DeviceList() override { SetupDiDestroyDeviceInfoList(devices_); }

    std::size_t count() override { return nodes_.size(); }

    bool nodeStatus(std::size_t index, NodeStatus& status) override {
        ULONG nodeStatus = 0;
        ULONG problem = 0;
        if (CM_Get_DevNode_Status(&nodeStatus, &problem, nodes_.at(index).DevInst, 0) != CR_SUCCESS)
            return false;
        status.status = nodeStatus;
        status.problem = problem;
        return true;
    }

    std::string serviceName(std::size_t index) override {
        // Starts with 200 bytes. When the property is larger, the loop grows the buffer to the
        // size Windows reports and tries again. Any other failure, or a reported size no larger
        // than the buffer, gives an empty string, so the loop cannot spin.
        std::vector<BYTE> buffer(200, 0);
        DWORD needed = 0;
        while (!SetupDiGetDeviceRegistryPropertyW(devices_, &nodes_.at(index), SPDRP_SERVICE,
                                                  nullptr, buffer.data(), DWORD(buffer.size()),
                                                  &needed)) {
            if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size())
                return std::string();
            buffer.assign(needed, 0);
        }
        std::wstring text(reinterpret_cast<const wchar_t*>(buffer.data()),
                          buffer.size() / sizeof(wchar_t));
        // The registry text carries its terminator and maybe padding, so everything from the first
        // null on is dropped.
        text.erase(std::find(text.begin(), text.end(), L'\0'), text.end());
        return fromWide(text);
    }

    bool changeState(std::size_t index, bool enable) override {
        SP_PROPCHANGE_PARAMS params = {};
        params.ClassInstallHeader.cbSize = sizeof(SP_CLASSINSTALL_HEADER);
        params.ClassInstallHeader.InstallFunction = DIF_PROPERTYCHANGE;
        params.StateChange = enable ? DICS_ENABLE : DICS_DISABLE;
        params.Scope = DICS_FLAG_CONFIGSPECIFIC;
        // DICS_FLAG_CONFIGSPECIFIC with HwProfile 0 applies the change to the current hardware
        // profile.
        params.HwProfile = 0;
        SP_DEVINFO_DATA* node = &nodes_.at(index);
        // Both steps must succeed: the parameters are attached to the node first, then the class
        // installer carries out the change.
        return SetupDiSetClassInstallParamsW(devices_, node, &params.ClassInstallHeader,
                                             sizeof params) &&
               SetupDiCallClassInstaller(DIF_PROPERTYCHANGE, devices_, node);
    }

  private:
    HDEVINFO devices_;
    std::vector<SP_DEVINFO_DATA> nodes_;
};

} // namespace

std::unique_ptr<DeviceList> Win32DeviceControl::presentDevices() {
    HDEVINFO devices =
        SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (devices == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32DeviceList>(devices);
}

} // namespace platform
