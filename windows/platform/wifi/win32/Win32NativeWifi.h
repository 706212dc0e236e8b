/*
 * Declares the Windows NativeWifi, whose Wi-Fi calls each return a uint32_t and hand their results
 * back through reference parameters. The object starts with no module and no entry points
 * recorded: library_ is null and functions_ is empty. loadLibrary and bindFunction report success
 * as a bool. Each WLAN call takes the Handle that openHandle fills in.
 */
#pragma once
// wlanapi.dll through LoadLibrary and GetProcAddress: a system without it still starts.
#include "platform/wifi/NativeWifi.h"

#include <map>
#include <string>

namespace platform {

class Win32NativeWifi : public NativeWifi {
  public:
    ~Win32NativeWifi() override;
    bool loadLibrary() override;
    bool bindFunction(const std::string& name) override;

    uint32_t openHandle(uint32_t clientVersion, Handle& handle) override;
    uint32_t closeHandle(Handle handle) override;
    uint32_t enumInterfaces(Handle handle, std::vector<WlanInterfaceInfo>& interfaces) override;
    uint32_t getProfileList(Handle handle, const WlanGuid& interfaceGuid,
                            std::vector<WlanProfileInfo>& profiles) override;
    uint32_t deleteProfile(Handle handle, const WlanGuid& interfaceGuid,
                           const std::string& name) override;
    uint32_t setProfile(Handle handle, const WlanGuid& interfaceGuid, const std::string& xml,
                        bool overwrite) override;
    uint32_t setProfilePosition(Handle handle, const WlanGuid& interfaceGuid,
                                const std::string& name, uint32_t position) override;
    uint32_t connectProfile(Handle handle, const WlanGuid& interfaceGuid,
                            const std::string& profileName) override;
    uint32_t queryCurrentConnection(Handle handle, const WlanGuid& interfaceGuid,
                                    WlanConnectionAttributes& connection) override;
    uint32_t getProfile(Handle handle, const WlanGuid& interfaceGuid, const std::string& name,
                        bool keyInClear, std::string& xml, uint32_t& flags) override;

  private:
    // Gives back the entry point called name, typed as a pointer to Function.
    template <class Function> Function* function(const char* name) const;
    // Kept as void* rather than a module handle type, so this header needs no windows.h.
    void* library_ = nullptr;
    // Keyed by name, with untyped pointers so entries of different signatures can share one map.
    std::map<std::string, void*> functions_;
};

} // namespace platform
