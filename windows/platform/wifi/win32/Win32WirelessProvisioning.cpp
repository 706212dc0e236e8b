/*
 * Creates wireless profiles through the Windows provisioning COM object. create() initializes COM
 * on the calling thread, makes an in-process instance and wraps its interface. createProfile turns
 * the UTF-8 XML and the adapter GUID into COM forms and returns the status the object reports. The
 * wrapper releases the interface and, when create's CoInitialize succeeded, calls CoUninitialize
 * in its destructor, so it must be destroyed on the thread that created it.
 */
#include "platform/wifi/win32/Win32WirelessProvisioning.h"

#include "platform/win32/WideText.h"

// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <cstring>

namespace platform {

namespace {

// The provisioning object and its interface, which the compiler's headers do not declare.
const CLSID kProvisioningClass = {
    0x2AA2B5FE, 0xB846, 0x4D07, {0x81, 0x0C, 0xB2, 0x1E, 0xE4, 0x53, 0x20, 0xE3}};
// Interface identifier handed to CoCreateInstance to ask for IProvisioningProfileWireless.
const IID kProvisioningProfileWireless = {
    0xC96FBD51, 0x24DD, 0x11D8, {0x89, 0xFB, 0x00, 0x90, 0x4B, 0x2E, 0xA9, 0xC6}};

// CreateProfile is declared right after IUnknown's methods, and callers reach it through that
// vtable slot, so its position must stay there.
struct IProvisioningProfileWireless : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreateProfile(BSTR xmlWirelessConfigProfile,
                                                    BSTR xmlConnectionConfigProfile,
                                                    GUID* adapterInstanceGuid, ULONG* status) = 0;
};

class Win32ProvisioningProfile : public ProvisioningProfile {
  public:
    Win32ProvisioningProfile(IProvisioningProfileWireless* object, bool uninitialize)
        : object_(object), uninitialize_(uninitialize) {}
    ~Win32ProvisioningProfile() override {
        object_->Release();
        if (uninitialize_) CoUninitialize();
    }

    int32_t createProfile(const std::string& xml, const WlanGuid& adapter) override {
        BSTR document = SysAllocString(toWide(xml).c_str());
        GUID guid;
        guid.Data1 = adapter.data1;
        guid.Data2 = adapter.data2;
        guid.Data3 = adapter.data3;
        std::memcpy(guid.Data4, adapter.data4.data(), 8);
        // Preset to all ones, so a call that never writes a status yields -1 rather than 0.
        ULONG status = ULONG(-1);
        object_->CreateProfile(document, nullptr, &guid, &status);
        SysFreeString(document);
        return int32_t(status);
    }

  private:
    IProvisioningProfileWireless* object_;
    bool uninitialize_;
};

} // namespace

std::unique_ptr<ProvisioningProfile> Win32WirelessProvisioning::create() {
    const HRESULT initialized = CoInitialize(nullptr);
    // S_FALSE, meaning COM was already initialized on this thread, still counts as success and
    // still needs a matching CoUninitialize; a failure such as a different apartment mode leaves
    // nothing to undo.
    const bool uninitialize = SUCCEEDED(initialized);
    void* object = nullptr;
    if (FAILED(CoCreateInstance(kProvisioningClass, nullptr, CLSCTX_INPROC_SERVER,
                                kProvisioningProfileWireless, &object))) {
        // No wrapper will exist to undo the initialization, so it is undone here.
        if (uninitialize) CoUninitialize();
        return nullptr;
    }
    // The interface reference passes to the wrapper, which releases it when destroyed.
    return std::make_unique<Win32ProvisioningProfile>(
        static_cast<IProvisioningProfileWireless*>(object), uninitialize);
}

} // namespace platform
