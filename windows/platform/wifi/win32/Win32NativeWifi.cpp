#include "platform/wifi/win32/Win32NativeWifi.h"

#include "platform/win32/WideText.h"

// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <wlanapi.h>

#include <cstring>

namespace platform {

namespace {

#ifndef WLAN_PROFILE_GET_PLAINTEXT_KEY
constexpr DWORD WLAN_PROFILE_GET_PLAINTEXT_KEY = 0x00000004;
#endif

GUID toGuid(const WlanGuid& guid) {
    GUID result;
    result.Data1 = guid.data1;
    result.Data2 = guid.data2;
    result.Data3 = guid.data3;
    std::memcpy(result.Data4, guid.data4.data(), 8);
    return result;
}

WlanGuid fromGuid(const GUID& guid) {
    WlanGuid result;
    result.data1 = guid.Data1;
    result.data2 = guid.Data2;
    result.data3 = guid.Data3;
    std::memcpy(result.data4.data(), guid.Data4, 8);
    return result;
}

// A fixed-size wide field, up to its first zero.
template <size_t N> std::string fieldText(const WCHAR (&field)[N]) {
    size_t length = 0;
    while (length < N && field[length])
        ++length;
    return fromWide(field, length);
}

HANDLE asHandle(NativeWifi::Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

Win32NativeWifi::~Win32NativeWifi() {
    if (library_) FreeLibrary(static_cast<HMODULE>(library_));
}

bool Win32NativeWifi::loadLibrary() {
    if (!library_) library_ = LoadLibraryW(L"wlanapi.dll");
    return library_ != nullptr;
}

bool Win32NativeWifi::bindFunction(const std::string& name) {
    if (!library_) return false;
    void* address =
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library_), name.c_str()));
    if (!address) return false;
    functions_[name] = address;
    return true;
}

template <class Function> Function* Win32NativeWifi::function(const char* name) const {
    const auto found = functions_.find(name);
    return found == functions_.end() ? nullptr : reinterpret_cast<Function*>(found->second);
}

uint32_t Win32NativeWifi::openHandle(uint32_t clientVersion, Handle& handle) {
    auto* open = function<decltype(WlanOpenHandle)>("WlanOpenHandle");
    if (!open) return kErrorProcNotFound;
    DWORD negotiated = 0;
    HANDLE opened = nullptr;
    const DWORD error = open(clientVersion, nullptr, &negotiated, &opened);
    if (error == ERROR_SUCCESS) handle = reinterpret_cast<Handle>(opened);
    return error;
}

uint32_t Win32NativeWifi::closeHandle(Handle handle) {
    auto* close = function<decltype(WlanCloseHandle)>("WlanCloseHandle");
    if (!close) return kErrorProcNotFound;
    return close(asHandle(handle), nullptr);
}

uint32_t Win32NativeWifi::enumInterfaces(Handle handle, std::vector<WlanInterfaceInfo>& list) {
    auto* enumerate = function<decltype(WlanEnumInterfaces)>("WlanEnumInterfaces");
    auto* release = function<decltype(WlanFreeMemory)>("WlanFreeMemory");
    if (!enumerate || !release) return kErrorProcNotFound;
    PWLAN_INTERFACE_INFO_LIST found = nullptr;
    const DWORD error = enumerate(asHandle(handle), nullptr, &found);
    if (error != ERROR_SUCCESS) return error;
    list.clear();
    for (DWORD i = 0; i < found->dwNumberOfItems; ++i) {
        const WLAN_INTERFACE_INFO& info = found->InterfaceInfo[i];
        list.push_back({fromGuid(info.InterfaceGuid), fieldText(info.strInterfaceDescription),
                        uint32_t(info.isState)});
    }
    release(found);
    return ERROR_SUCCESS;
}

uint32_t Win32NativeWifi::getProfileList(Handle handle, const WlanGuid& interfaceGuid,
                                         std::vector<WlanProfileInfo>& profiles) {
    auto* list = function<decltype(WlanGetProfileList)>("WlanGetProfileList");
    auto* release = function<decltype(WlanFreeMemory)>("WlanFreeMemory");
    if (!list || !release) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    PWLAN_PROFILE_INFO_LIST found = nullptr;
    const DWORD error = list(asHandle(handle), &guid, nullptr, &found);
    if (error != ERROR_SUCCESS) return error;
    profiles.clear();
    for (DWORD i = 0; i < found->dwNumberOfItems; ++i)
        profiles.push_back(
            {fieldText(found->ProfileInfo[i].strProfileName), found->ProfileInfo[i].dwFlags});
    release(found);
    return ERROR_SUCCESS;
}

uint32_t Win32NativeWifi::deleteProfile(Handle handle, const WlanGuid& interfaceGuid,
                                        const std::string& name) {
    auto* remove = function<decltype(WlanDeleteProfile)>("WlanDeleteProfile");
    if (!remove) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    return remove(asHandle(handle), &guid, toWide(name).c_str(), nullptr);
}

uint32_t Win32NativeWifi::setProfile(Handle handle, const WlanGuid& interfaceGuid,
                                     const std::string& xml, bool overwrite) {
    auto* set = function<decltype(WlanSetProfile)>("WlanSetProfile");
    if (!set) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    DWORD reason = 0;
    return set(asHandle(handle), &guid, 0, toWide(xml).c_str(), nullptr, overwrite, nullptr,
               &reason);
}

uint32_t Win32NativeWifi::setProfilePosition(Handle handle, const WlanGuid& interfaceGuid,
                                             const std::string& name, uint32_t position) {
    auto* move = function<decltype(WlanSetProfilePosition)>("WlanSetProfilePosition");
    if (!move) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    return move(asHandle(handle), &guid, toWide(name).c_str(), position, nullptr);
}

uint32_t Win32NativeWifi::connectProfile(Handle handle, const WlanGuid& interfaceGuid,
                                         const std::string& profileName) {
    auto* connect = function<decltype(WlanConnect)>("WlanConnect");
    if (!connect) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    const std::wstring profile = toWide(profileName);
    WLAN_CONNECTION_PARAMETERS parameters{};
    parameters.wlanConnectionMode = wlan_connection_mode_profile;
    parameters.strProfile = profile.c_str();
    parameters.dot11BssType = dot11_BSS_type_infrastructure;
    return connect(asHandle(handle), &guid, &parameters, nullptr);
}

uint32_t Win32NativeWifi::queryCurrentConnection(Handle handle, const WlanGuid& interfaceGuid,
                                                 WlanConnectionAttributes& connection) {
    auto* query = function<decltype(WlanQueryInterface)>("WlanQueryInterface");
    auto* release = function<decltype(WlanFreeMemory)>("WlanFreeMemory");
    if (!query || !release) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    DWORD size = 0;
    void* data = nullptr;
    const DWORD error = query(asHandle(handle), &guid, wlan_intf_opcode_current_connection, nullptr,
                              &size, &data, nullptr);
    if (error != ERROR_SUCCESS) return error;
    if (!data || size < sizeof(WLAN_CONNECTION_ATTRIBUTES)) {
        if (data) release(data);
        return ERROR_INVALID_DATA;
    }
    const auto* got = static_cast<const WLAN_CONNECTION_ATTRIBUTES*>(data);
    const DOT11_SSID& ssid = got->wlanAssociationAttributes.dot11Ssid;
    const ULONG ssidLength =
        ssid.uSSIDLength < DOT11_SSID_MAX_LENGTH ? ssid.uSSIDLength : DOT11_SSID_MAX_LENGTH;
    connection.state = got->isState;
    connection.connectionMode = got->wlanConnectionMode;
    connection.profileName = fieldText(got->strProfileName);
    connection.ssid.assign(reinterpret_cast<const char*>(ssid.ucSSID), ssidLength);
    std::memcpy(connection.bssid.data(), got->wlanAssociationAttributes.dot11Bssid, 6);
    connection.signalQuality = got->wlanAssociationAttributes.wlanSignalQuality;
    connection.securityEnabled = got->wlanSecurityAttributes.bSecurityEnabled != FALSE;
    connection.authAlgorithm = got->wlanSecurityAttributes.dot11AuthAlgorithm;
    connection.cipherAlgorithm = got->wlanSecurityAttributes.dot11CipherAlgorithm;
    release(data);
    return ERROR_SUCCESS;
}

uint32_t Win32NativeWifi::getProfile(Handle handle, const WlanGuid& interfaceGuid,
                                     const std::string& name, bool keyInClear, std::string& xml,
                                     uint32_t& flags) {
    auto* get = function<decltype(WlanGetProfile)>("WlanGetProfile");
    auto* release = function<decltype(WlanFreeMemory)>("WlanFreeMemory");
    if (!get || !release) return kErrorProcNotFound;
    const GUID guid = toGuid(interfaceGuid);
    LPWSTR document = nullptr;
    DWORD profileFlags = keyInClear ? WLAN_PROFILE_GET_PLAINTEXT_KEY : 0;
    DWORD access = 0;
    const DWORD error = get(asHandle(handle), &guid, toWide(name).c_str(), nullptr, &document,
                            &profileFlags, &access);
    if (error != ERROR_SUCCESS) return error;
    xml = document ? fromWide(std::wstring(document)) : std::string();
    flags = profileFlags;
    if (document) release(document);
    return ERROR_SUCCESS;
}

} // namespace platform
