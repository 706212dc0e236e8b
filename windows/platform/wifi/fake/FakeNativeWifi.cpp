#include "platform/wifi/fake/FakeNativeWifi.h"

#include <algorithm>

namespace platform {

bool FakeNativeWifi::bindFunction(const std::string& name) {
    if (missingFunctions.count(name)) return false;
    boundFunctions.push_back(name);
    return true;
}

uint32_t FakeNativeWifi::enter(const std::string& function, Handle handle,
                               const std::string& detail) {
    calls.push_back(function + (detail.empty() ? "" : " " + detail));
    if (std::find(boundFunctions.begin(), boundFunctions.end(), function) == boundFunctions.end())
        return kErrorProcNotFound;
    if (function != "WlanOpenHandle" && !openHandles.count(handle)) return kErrorInvalidHandle;
    const auto failure = failures.find(function);
    return failure == failures.end() ? 0 : failure->second;
}

FakeWlanInterface* FakeNativeWifi::find(const WlanGuid& guid) {
    for (FakeWlanInterface& candidate : interfaces)
        if (candidate.info.guid == guid) return &candidate;
    return nullptr;
}

size_t FakeNativeWifi::callCount(const std::string& prefix) const {
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.compare(0, prefix.size(), prefix) == 0;
    });
}

uint32_t FakeNativeWifi::openHandle(uint32_t clientVersion, Handle& handle) {
    if (const uint32_t error = enter("WlanOpenHandle", 0, std::to_string(clientVersion)))
        return error;
    clientVersions.push_back(clientVersion);
    handle = nextHandle_++;
    openHandles.insert(handle);
    return 0;
}

uint32_t FakeNativeWifi::closeHandle(Handle handle) {
    if (const uint32_t error = enter("WlanCloseHandle", handle, "")) return error;
    openHandles.erase(handle);
    return 0;
}

uint32_t FakeNativeWifi::enumInterfaces(Handle handle, std::vector<WlanInterfaceInfo>& list) {
    if (const uint32_t error = enter("WlanEnumInterfaces", handle, "")) return error;
    list.clear();
    for (const FakeWlanInterface& each : interfaces)
        list.push_back(each.info);
    return 0;
}

uint32_t FakeNativeWifi::getProfileList(Handle handle, const WlanGuid& guid,
                                        std::vector<WlanProfileInfo>& profiles) {
    if (const uint32_t error = enter("WlanGetProfileList", handle, "")) return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    profiles.clear();
    for (const FakeWlanProfile& profile : target->profiles)
        profiles.push_back({profile.name, profile.flags});
    return 0;
}

uint32_t FakeNativeWifi::deleteProfile(Handle handle, const WlanGuid& guid,
                                       const std::string& name) {
    if (const uint32_t error = enter("WlanDeleteProfile", handle, name)) return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    auto& profiles = target->profiles;
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const FakeWlanProfile& p) { return p.name == name; });
    if (found == profiles.end()) return kErrorNotFound;
    profiles.erase(found);
    return 0;
}

namespace {
// The profile's name, as the document's first <name> element gives it (still escaped).
std::string documentName(const std::string& xml) {
    const size_t start = xml.find("<name>");
    const size_t end = xml.find("</name>");
    if (start == std::string::npos || end == std::string::npos || end < start) return "";
    return xml.substr(start + 6, end - start - 6);
}
} // namespace

uint32_t FakeNativeWifi::setProfile(Handle handle, const WlanGuid& guid, const std::string& xml,
                                    bool overwrite) {
    setProfileDocuments.push_back(xml);
    if (const uint32_t error = enter("WlanSetProfile", handle, documentName(xml))) return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    const std::string name = documentName(xml);
    for (FakeWlanProfile& profile : target->profiles) {
        if (profile.name != name) continue;
        if (!overwrite) return 183; // ERROR_ALREADY_EXISTS
        profile.xml = xml;
        return 0;
    }
    target->profiles.push_back({name, xml, 0});
    return 0;
}

uint32_t FakeNativeWifi::setProfilePosition(Handle handle, const WlanGuid& guid,
                                            const std::string& name, uint32_t position) {
    if (const uint32_t error =
            enter("WlanSetProfilePosition", handle, name + " " + std::to_string(position)))
        return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    auto& profiles = target->profiles;
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const FakeWlanProfile& p) { return p.name == name; });
    if (found == profiles.end() || position >= profiles.size()) return kErrorNotFound;
    FakeWlanProfile moved = *found;
    profiles.erase(found);
    profiles.insert(profiles.begin() + position, moved);
    return 0;
}

uint32_t FakeNativeWifi::connectProfile(Handle handle, const WlanGuid& guid,
                                        const std::string& profileName) {
    if (const uint32_t error = enter("WlanConnect", handle, profileName)) return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    target->connection.state = kWlanStateConnected;
    target->connection.profileName = profileName;
    target->connection.ssid = profileName;
    target->info.state = kWlanStateConnected;
    return 0;
}

uint32_t FakeNativeWifi::queryCurrentConnection(Handle handle, const WlanGuid& guid,
                                                WlanConnectionAttributes& connection) {
    if (const uint32_t error = enter("WlanQueryInterface", handle, "current_connection"))
        return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    connection = target->connection;
    return 0;
}

uint32_t FakeNativeWifi::getProfile(Handle handle, const WlanGuid& guid, const std::string& name,
                                    bool keyInClear, std::string& xml, uint32_t& flags) {
    if (const uint32_t error =
            enter("WlanGetProfile", handle, name + (keyInClear ? " plaintext" : "")))
        return error;
    FakeWlanInterface* target = find(guid);
    if (!target) return kErrorNotFound;
    for (const FakeWlanProfile& profile : target->profiles) {
        if (profile.name != name) continue;
        xml = profile.xml;
        flags = profile.flags;
        return 0;
    }
    return kErrorNotFound;
}

} // namespace platform
