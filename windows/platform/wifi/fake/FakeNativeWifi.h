#pragma once
// A scripted Native WiFi library: interfaces with saved profiles, a connection that follows a
// connect, every call recorded.
#include "platform/wifi/NativeWifi.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct FakeWlanProfile {
    std::string name;
    std::string xml;
    uint32_t flags = 0;
};

struct FakeWlanInterface {
    WlanInterfaceInfo info;
    std::vector<FakeWlanProfile> profiles;
    WlanConnectionAttributes connection;
};

class FakeNativeWifi : public NativeWifi {
  public:
    bool loadLibrary() override { return libraryPresent; }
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

    FakeWlanInterface* find(const WlanGuid& guid);
    // How many recorded calls start with `prefix` (e.g. "WlanConnect").
    size_t callCount(const std::string& prefix) const;

    bool libraryPresent = true;
    std::set<std::string> missingFunctions;
    std::vector<std::string> boundFunctions;
    // Error codes a function answers with instead of doing its work.
    std::map<std::string, uint32_t> failures;
    std::vector<FakeWlanInterface> interfaces;
    std::set<Handle> openHandles;
    std::vector<uint32_t> clientVersions;
    // "Function arguments" per call, in order.
    std::vector<std::string> calls;
    std::vector<std::string> setProfileDocuments;

  private:
    // The error the call answers with: missing binding, invalid handle or a scripted failure.
    uint32_t enter(const std::string& function, Handle handle, const std::string& detail);
    Handle nextHandle_ = 0x100;
};

} // namespace platform
