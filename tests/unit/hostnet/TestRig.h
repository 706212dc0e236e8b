/*
 * Collects what the hostnet tests share. adapter builds IP adapter records, Commands answers the
 * router commands from its fields and records what was sent, and Seams stands in for the windows
 * and dialogs and counts their calls. Rig owns all of these together with the timers, the log and
 * the discovery objects built on them. Rig's members are built in declaration order, so each
 * object is declared after everything it is handed. Tests then set fields on commands, seams,
 * state or the fakes and call scan, decide, start or check.
 */
#pragma once
// The host network discovery objects wired to fakes, as the main form wires them to the real
// services.
#include "hostnet/AdapterInfo.h"
#include "hostnet/AdapterLists.h"
#include "hostnet/ChooseAdapter.h"
#include "hostnet/DevicePresence.h"
#include "hostnet/HostRoleDecision.h"
#include "hostnet/HostSession.h"
#include "hostnet/LinkCheck.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/hostnet/fake/FakeHostNetServices.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hostnet::testing {

// The class key under which classEntry writes adapter entries.
inline const char* const kClassKey =
    "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

inline platform::IpAdapterRecord adapter(const std::string& name, uint32_t type,
                                         std::vector<std::string> addresses,
                                         const std::string& gateway = "0.0.0.0", bool dhcp = true) {
    platform::IpAdapterRecord record;
    record.name = name;
    record.mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, uint8_t(name.size())};
    record.type = type;
    record.dhcpEnabled = dhcp;
    for (const std::string& address : addresses)
        record.addresses.push_back({address, "255.255.255.0"});
    record.gateways.push_back(gateway);
    return record;
}

// getHost and setHost share routerHostNumber, so an accepted setHost is what a later getHost reads
// back.
struct Commands : HostCommands {
    bool hasSessionToken() override { return token; }
    bool getHost(std::string& number) override {
        ++getHostCalls;
        number = routerHostNumber;
        return getHostOk;
    }
    bool setHost(const std::string& number) override {
        sentHostNumbers.push_back(number);
        // Every attempt is recorded, but only an accepted number becomes the router's host number.
        if (setHostOk) routerHostNumber = number;
        return setHostOk;
    }
    bool getGuestApproval(bool& popupOn) override {
        popupOn = popup;
        return guestApprovalOk;
    }
    // Always succeeds; the address is kept for the tests to check.
    bool setDmz(uint32_t address) override {
        dmz.push_back(address);
        return true;
    }
    bool getPrivate(PrivateNetwork& network) override {
        network = privateNetwork;
        return privateOk;
    }
    bool reboot() override {
        ++reboots;
        return true;
    }

    bool token = true;
    bool getHostOk = true;
    bool setHostOk = true;
    // 0 is the answer the host-role tests use for a router with no host yet.
    std::string routerHostNumber = "0";
    bool guestApprovalOk = true;
    bool popup = true;
    bool privateOk = true;
    PrivateNetwork privateNetwork{"QX-Private", 4, 4, 0, "", "secretkey1"};
    int getHostCalls = 0;
    int reboots = 0;
    std::vector<std::string> sentHostNumbers;
    std::vector<uint32_t> dmz;
};

struct Seams : PresenceSeams, HostSessionSeams, LinkCheckSeams {
    // Presence
    void closeAdvancedWindow() override { ++advancedClosed; }
    bool siteSurveyExists() override { return surveyExists; }
    bool siteSurveyClosed() override { return surveyClosed; }
    bool siteSurveyWindowCreated() override { return surveyWindowCreated; }
    void hideAndCloseSiteSurvey() override {
        ++surveyClosings;
        surveyClosed = true;
    }
    void showSiteSurveyInitializing(bool initializing) override {
        initializingShown = initializing;
    }
    void showSiteSurveyLink(bool usb) override { links.push_back(usb ? "USB" : "Wireless"); }
    // Stamps the click with the current tick count and reopens the site survey, undoing
    // hideAndCloseSiteSurvey.
    void trayIconClick() override {
        trayClickTimes.push_back(kit::tickCount());
        surveyClosed = false;
    }
    void runVersionCheck() override { ++versionChecks; }
    // Host session
    bool advancedBusy() override { return busy; }
    void copyPrivateToAdvanced(const PrivateNetwork&) override { ++privateCopies; }
    void addWirelessProfile(const HostProfile& profile) override { profiles.push_back(profile); }
    // An empty nativeSsid makes the query fail rather than report an empty SSID.
    bool nativeWifiCurrentSsid(int, std::string& ssid) override {
        if (nativeSsid.empty()) return false;
        ssid = nativeSsid;
        return true;
    }
    void recordPrivateNetwork(const HostProfile& profile) override { recorded.push_back(profile); }
    void sendPendingProfileExport() override { ++exports; }
    // Link check
    void showSupervisorDialog() override { ++supervisorDialogs; }
    void showConnectWait() override { ++connectWaits; }
    void showStaticAddressWarning() override { ++staticWarnings; }
    void joinPrivateNetwork() override { ++joins; }

    bool surveyExists = true;
    bool surveyClosed = true;
    bool surveyWindowCreated = false;
    bool busy = false;
    std::string nativeSsid;
    int advancedClosed = 0, surveyClosings = 0, versionChecks = 0, privateCopies = 0, exports = 0;
    int supervisorDialogs = 0, connectWaits = 0, staticWarnings = 0, joins = 0;
    bool initializingShown = false;
    std::vector<std::string> links;
    std::vector<uint32_t> trayClickTimes;
    std::vector<HostProfile> profiles;
    std::vector<HostProfile> recorded;
};

struct Rig {
    // The initializer list follows dependency order, but declaration order is what counts:
    // osClass, the fakes, lists, state, commands, seams, timers and log are all declared before
    // adapters and the objects after it.
    explicit Rig(int detectedOsClass = 12)
        : osClass(detectedOsClass), adapters(services.ipHelper, registry, ndis, logger(), osClass),
          hostRole(lists, commands, state, logger()),
          hostSession({lists, adapters, ndis, commands, state, timerNotification, seams, logger(),
                       osClass}),
          presence({lists, adapters, state, hostRole, hostSession, timerGetAdapterInfo,
                    timerSearchCdrom, seams, logger(), osClass}),
          linkCheck({lists, adapters, commands, state, hostRole, timerGetAdapterInfo,
                     timerConnectPathwise, seams, logger()}) {
        // When the adapter-info timer fires it polls adapters, so a test that enables it gets
        // polls from it.
        timerGetAdapterInfo.onTimer = [this] { presence.pollAdapters(); };
        // hostNumberText turns this into the 1A2B3C4D that the tests expect to see sent.
        state.hostIdentity = 0x1A2B3C4D;
    }

    // Each line is stored together with the tick count it was logged at, in the parallel vectors
    // log and logTimes.
    LogFn logger() {
        return [this](const std::string& line) {
            log.push_back(line);
            logTimes.push_back(kit::tickCount());
        };
    }

    // A class key entry that makes the adapter with this GUID that hardware.
    void classEntry(const std::string& keyId, const std::string& guid,
                    const std::string& componentId, const std::string& desc,
                    const std::string& version = "1.0.0.0") {
        // The key id names the subkey under kClassKey; for example, 0012 gives kClassKey\0012.
        const std::string path = std::string(kClassKey) + "\\" + keyId;
        auto key = registry.createKey(platform::RegistryHive::LocalMachine, path);
        key->writeString("NetCfgInstanceId", guid);
        key->writeString("ComponentId", componentId);
        key->writeString("DriverDesc", desc);
        key->writeString("DriverVersion", version);
    }

    // Counts exact matches only, so a test must give the whole line.
    int count(const std::string& line) const {
        return int(std::count(log.begin(), log.end(), line));
    }
    bool logged(const std::string& line) const { return count(line) > 0; }

    // The first adapter scan of the main form's creation.
    void scan() { presence.RefreshAdapters(); }

    kit::testing::VirtualTime clock;
    int osClass;
    platform::FakeRegistry registry;
    platform::FakeHostNetServices services;
    // Wraps the fake services' NDIS side; adapters and hostSession are both handed this one port.
    NdisPort ndis{services.ndis};
    AdapterLists lists;
    HostState state;
    Commands commands;
    Seams seams;
    kit::Timer timerGetAdapterInfo{5000};
    kit::Timer timerSearchCdrom{1000};
    kit::Timer timerNotification{6000};
    kit::Timer timerConnectPathwise{10000};
    // Declared before adapters and the objects after it, since each of them is given a logger that
    // writes here.
    std::vector<std::string> log;
    std::vector<uint32_t> logTimes;
    AdapterInfo adapters;
    HostRoleDecision hostRole;
    HostSession hostSession;
    DevicePresence presence;
    LinkCheck linkCheck;
};

// Used by the test files; Rig itself does not refer to them.
inline const char* const kUsbGuid = "{11111111-0000-0000-0000-000000000001}";
inline const char* const kWifiGuid = "{22222222-0000-0000-0000-000000000002}";
inline const char* const kWiredGuid = "{33333333-0000-0000-0000-000000000003}";

} // namespace hostnet::testing
