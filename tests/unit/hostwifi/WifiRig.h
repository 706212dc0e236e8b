/*
 * Builds one test fixture that wires the hostwifi classes to fakes, so tests can drive profile
 * installation and read back what was done. The rig starts with a wired entry and the first Wi-Fi
 * GUID in the adapter table, plus one matching Native WiFi interface; tests reshape this with
 * setAdapters and addInterface. Every component logs through log(), which appends to lines, so
 * tests check outcomes with logCount and logContains. Tests that use Native WiFi must call
 * createAndOpenNativeWifi before profiles().
 */
#pragma once
// Host Wi-Fi control wired to fakes: an adapter table, the Native WiFi library, the service
// control manager, the provisioning object and the registry, with the log kept.
#include "hostnet/AdapterLists.h"
#include "hostwifi/AddWirelessProfile.h"
#include "hostwifi/GuidText.h"
#include "hostwifi/NativeWifi.h"
#include "hostwifi/WzcInstaller.h"
#include "hostwifi/ZeroConfig.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/wifi/fake/FakeWifiServices.h"
#include "shell/OsDetection.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hostwifi::testing {

inline const char* const kWifiA = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";
inline const char* const kWifiB = "{0F8FAD5B-D9CB-469F-A165-70867728950E}";
inline const char* const kWired = "{11111111-2222-3333-4444-555555555555}";

// Only name, type and description are set. The default description matches the one the constructor
// gives the Native WiFi interface for the first Wi-Fi adapter.
inline hostnet::JD_ADAPTER_INFO adapterEntry(const std::string& name, const std::string& type,
                                             const std::string& desc = "Wireless LAN") {
    hostnet::JD_ADAPTER_INFO entry;
    entry.Name = name;
    entry.Type = type;
    entry.Desc = desc;
    return entry;
}

struct WifiRig {
    WifiRig() {
        table.append(adapterEntry(kWired, "WIRED", "Ethernet"));
        table.append(adapterEntry(kWifiA, "WIRELESS"));
        // setAdapters refills the lists in the same way after changing table. The empty callback
        // discards whatever fill reports through it.
        lists.fill(table, [](const std::string&) {});
        addInterface(kWifiA, "Wireless LAN");
    }

    // The text GUID is parsed into the interface record, so the fake reports it in the same form
    // the adapter table names it.
    void addInterface(const std::string& guid, const std::string& description) {
        platform::FakeWlanInterface added;
        parseGuid(guid, added.info.guid);
        added.info.description = description;
        added.info.state = 4;
        fakes.nativeWifi.interfaces.push_back(added);
    }
    void setAdapters(const std::vector<hostnet::JD_ADAPTER_INFO>& entries) {
        table.clear();
        for (const auto& entry : entries)
            table.append(entry);
        lists.fill(table, [](const std::string&) {});
    }
    // Form creation comes before open. profiles() hands this object to WirelessProfiles whether or
    // not it was opened.
    void createAndOpenNativeWifi() {
        nativeWifi.FormCreate(fakes.nativeWifi, lists, log());
        nativeWifi.open();
    }
    WirelessProfiles profiles(int osClass) {
        return WirelessProfiles({lists, nativeWifi, wzc, log(), osClass});
    }

    // Returns a key under LocalMachine at the path zeroConfigInterfaceKey gives for the adapter
    // GUID. Tests call it repeatedly to read back values written earlier.
    std::unique_ptr<platform::RegistryKey> interfaceKey(const std::string& adapter) {
        return registry.createKey(platform::RegistryHive::LocalMachine,
                                  zeroConfigInterfaceKey(adapter));
    }
    // WZC runs and manages the first Wi-Fi adapter.
    void interfaceKeyReady() {
        fakes.serviceControl.services["WZCSVC"].state = platform::kServiceRunning;
        interfaceKey(kWifiA)->writeDword("ControlFlags", 0x8000);
    }

    // The lambda captures this, so anything that keeps it must not outlive the rig.
    LogFn log() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    // Counts only whole-line matches, whereas logContains matches any substring.
    size_t logCount(const std::string& line) const {
        return size_t(std::count(lines.begin(), lines.end(), line));
    }
    bool logContains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    kit::testing::VirtualTime time;
    platform::FakeWifiServices fakes;
    platform::FakeRegistry registry;
    hostnet::JD_ADAPTER_INFO_ARRAY table;
    hostnet::AdapterLists lists;
    std::vector<std::string> lines;
    TFormNativeWiFi nativeWifi;
    // Declared after fakes and registry because its initializer binds to them. wzc in turn binds
    // to zeroConfig, so this order of members must hold.
    ZeroConfig zeroConfig{fakes.serviceControl, registry, log()};
    WzcInstaller wzc{zeroConfig, registry, fakes.provisioning, log()};
};

} // namespace hostwifi::testing
