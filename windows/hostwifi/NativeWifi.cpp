#include "hostwifi/NativeWifi.h"

#include "hostwifi/GuidText.h"
#include "hostwifi/NativeWifiProfile.h"
#include "hostwifi/SecretMask.h"
#include "hostwifi/XmlEscape.h"

namespace {

constexpr uint32_t kClientVersion = 2;

const char* const kFunctions[] = {"WlanOpenHandle",
                                  "WlanCloseHandle",
                                  "WlanEnumInterfaces",
                                  "WlanScan",
                                  "WlanRegisterNotification",
                                  "WlanFreeMemory",
                                  "WlanGetAvailableNetworkList",
                                  "WlanGetNetworkBssList",
                                  "WlanGetProfileList",
                                  "WlanDeleteProfile",
                                  "WlanSetProfile",
                                  "WlanSetProfilePosition",
                                  "WlanConnect",
                                  "WlanDisconnect",
                                  "WlanQueryInterface",
                                  "WlanSetInterface",
                                  "WlanReasonCodeToString",
                                  "WlanSaveTemporaryProfile",
                                  "WlanGetProfile"};

std::string missingText(const std::string& function) {
    return (function == "WlanEnumInterfaces" ? std::string("WlanEnumInterface") : function) +
           " Open Fail";
}

std::string connectResultText(uint32_t result) {
    switch (result) {
    case 0:
        return "Success to WlanConnect";
    case platform::kErrorInvalidParameter:
        return "Failed to WlanConnect : ERROR_INVALID_PARAMETER";
    case platform::kErrorInvalidHandle:
        return "Failed to WlanConnect : ERROR_INVALID_HANDLE";
    case platform::kErrorAccessDenied:
        return "Failed to WlanConnect : ERROR_ACCESS_DENIED";
    default:
        return "Failed to WlanConnect : " + std::to_string(result);
    }
}

} // namespace

void TFormNativeWiFi::FormCreate(platform::NativeWifi& api, const hostnet::AdapterLists& lists,
                                 hostwifi::LogFn log) {
    lists_ = &lists;
    log_ = std::move(log);
    if (!api.loadLibrary()) {
        log_("LoadLibrary(wlanapi.dll) Failed");
        log_("Cannot find wlanapi.dll to load");
        return;
    }
    log_("LoadLibrary(wlanapi.dll) Success");
    api_ = &api;
    for (const char* function : kFunctions) {
        const bool bound = api.bindFunction(function);
        if (!bound) log_(missingText(function));
        if (std::string(function) == "WlanOpenHandle") canOpen_ = bound;
    }
}

uint32_t TFormNativeWiFi::open() {
    if (!api_) return platform::kErrorProcNotFound;
    return api_->openHandle(kClientVersion, handle_);
}

bool TFormNativeWiFi::close() {
    if (!ready()) return false;
    api_->closeHandle(handle_);
    handle_ = 0;
    return true;
}

int TFormNativeWiFi::selectInterface(int adapterIndex) {
    selected_.reset();
    if (!ready()) return -1;
    std::vector<platform::WlanInterfaceInfo> interfaces;
    if (api_->enumInterfaces(handle_, interfaces) != 0) return -1;
    log_("(Wireless Interface) pIntfList->dwNumberOfItems : " + std::to_string(interfaces.size()));
    const std::string adapterName =
        adapterIndex >= 0 && adapterIndex < lists_->count()
            ? lists_->item(hostnet::AdapterColumn::ComboBoxAdapterName, adapterIndex)
            : std::string();
    for (size_t i = 0; i < interfaces.size(); ++i) {
        const std::string guid = hostwifi::guidText(interfaces[i].guid);
        log_(guid);
        if (guid != adapterName) continue;
        log_("Adapter Match!!");
        selected_ = interfaces[i];
        return int(i);
    }
    return -1;
}

void TFormNativeWiFi::NativeWiFiConnectProfile(const std::string& ssid, int iAuthen, int position,
                                               bool connect, int keyIndex, const std::string& key,
                                               int iEncrypt) {
    const std::string ssidLine =
        "(NativeWiFiConnectProfile)SSID:" + ssid + ", length : " + std::to_string(ssid.size());
    log_(ssidLine);
    if (ssid.empty()) return;
    log_(ssidLine);
    log_("(NativeWiFiConnectProfile)iAuthen:" + std::to_string(iAuthen));
    log_("(NativeWiFiConnectProfile)iEncrypt:" + std::to_string(iEncrypt));
    log_("(NativeWiFiConnectProfile)key:" + hostwifi::maskedKey(key));
    log_("(NativeWiFiConnectProfile)iKeyIndex:" + std::to_string(keyIndex));
    if (!ready() || !selected_) {
        log_("(NativeWiFiConnectProfile)No wireless interface selected");
        return;
    }
    const platform::WlanGuid& guid = selected_->guid;

    log_("WlanDeleteProfile : " + ssid);
    api_->deleteProfile(handle_, guid, ssid);
    hostwifi::PumpWait(1000);

    log_("CreateNativeWiFiProfile : " + hostwifi::XmlEscape(ssid));
    const std::string document =
        hostwifi::CreateNativeWiFiProfile(ssid, iAuthen, keyIndex, key, iEncrypt);
    const std::string shown = hostwifi::maskedProfileDocument(document);
    log_("WlanSetProfile : " + shown);
    log_("WlanSetProfile : " + shown);
    const uint32_t set = api_->setProfile(handle_, guid, document, true);
    if (set != 0) log_("WlanSetProfile failed with error: " + std::to_string(set));

    log_("WlanSetProfilePosition");
    api_->setProfilePosition(handle_, guid, ssid, uint32_t(position));

    if (!connect) return;
    log_("Try to WlanConnect ---- wlan_connection_mode_profile  : " + ssid);
    log_(connectResultText(api_->connectProfile(handle_, guid, ssid)));
}

platform::WlanConnectionAttributes TFormNativeWiFi::NativeWiFiGetCurrentConnectionInfo() {
    platform::WlanConnectionAttributes connection;
    if (ready() && selected_ &&
        api_->queryCurrentConnection(handle_, selected_->guid, connection) == 0)
        return connection;
    log_("Failed to NativeWiFiGetCurrentConnectionInfo()");
    return {};
}

bool TFormNativeWiFi::connectedSsid(int adapterIndex, std::string& ssid) {
    selectInterface(adapterIndex);
    const platform::WlanConnectionAttributes connection = NativeWiFiGetCurrentConnectionInfo();
    if (connection.state != platform::kWlanStateConnected || connection.ssid.empty()) return false;
    ssid = connection.ssid;
    return true;
}
