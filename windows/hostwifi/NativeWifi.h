#pragma once
// The Native WiFi wrapper of Vista and 7: the library bound at creation, one client handle and
// one selected wireless interface for all callers. Never shown.
#include "hostnet/AdapterLists.h"
#include "hostwifi/HostWifiLog.h"
#include "kit/Form.h"
#include "platform/wifi/NativeWifi.h"

#include <optional>
#include <string>

class TFormNativeWiFi : public kit::Form {
  public:
    TFormNativeWiFi() : kit::Form("TFormNativeWiFi") {}

    // Loads wlanapi.dll and binds its functions, logging each step. Until it has run, and when
    // the library is missing, every operation fails without calling into the library.
    void FormCreate(platform::NativeWifi& api, const hostnet::AdapterLists& lists,
                    hostwifi::LogFn log);

    // Opens the client handle with client version 2; the library's error code.
    uint32_t open();
    // True when a handle was open.
    bool close();

    // The interface whose GUID is the name of the adapter at `adapterIndex`: its position in the
    // interface list, or -1. A failed selection leaves no interface selected.
    int selectInterface(int adapterIndex);
    bool hasSelectedInterface() const { return selected_.has_value(); }

    // Installs the profile for `ssid` on the selected interface, moves it to `position` and,
    // with `connect`, connects to it.
    void NativeWiFiConnectProfile(const std::string& ssid, int iAuthen, int position, bool connect,
                                  int keyIndex, const std::string& key, int iEncrypt);
    // The selected interface's current connection; all zero when it cannot be read.
    platform::WlanConnectionAttributes NativeWiFiGetCurrentConnectionInfo();

    // Selects the adapter's interface and reads its connection: true, with the SSID, when it
    // is connected to a network with a non-empty SSID.
    bool connectedSsid(int adapterIndex, std::string& ssid);

    // The bound library for callers with their own client handle; null when WlanOpenHandle
    // could not be bound.
    platform::NativeWifi* library() const { return canOpen_ ? api_ : nullptr; }

  private:
    bool ready() const { return api_ && handle_ != 0; }

    platform::NativeWifi* api_ = nullptr;
    const hostnet::AdapterLists* lists_ = nullptr;
    hostwifi::LogFn log_;
    bool canOpen_ = false;
    platform::NativeWifi::Handle handle_ = 0;
    std::optional<platform::WlanInterfaceInfo> selected_;
};
