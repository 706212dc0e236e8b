#pragma once
// The host session start: guest pop-ups, host number, DMZ address and the private network's
// profile on this computer. Runs only while this computer is the router's host.
#include "hostnet/AdapterInfo.h"
#include "hostnet/AdapterLists.h"
#include "hostnet/HostCommands.h"
#include "hostnet/HostLog.h"
#include "hostnet/HostProfile.h"
#include "hostnet/HostState.h"
#include "hostnet/NdisPort.h"
#include "kit/Timer.h"

#include <utility>

namespace hostnet {

// What the host session start needs from other windows and from host Wi-Fi control.
class HostSessionSeams {
  public:
    virtual ~HostSessionSeams() = default;
    // The advanced settings window is busy with its refresh.
    virtual bool advancedBusy() = 0;
    // Into the advanced settings window and its private-network edit dialog.
    virtual void copyPrivateToAdvanced(const PrivateNetwork& network) = 0;
    virtual void addWirelessProfile(const HostProfile& profile) = 0;
    // Native WiFi: the interface at the adapter's index; true when it is connected to a
    // non-empty SSID.
    virtual bool nativeWifiCurrentSsid(int adapterIndex, std::string& ssid) = 0;
    // The network to join: PSSID, PKEY, PAUTHEN, PENCRYPT, PKEYINDEX.
    virtual void recordPrivateNetwork(const HostProfile& profile) = 0;
    // The computer's wireless profiles, when the user accepted their import and they are not
    // sent yet.
    virtual void sendPendingProfileExport() = 0;
};

struct HostSessionParts {
    const AdapterLists& lists;
    const AdapterInfo& adapters;
    NdisPort& ndis;
    HostCommands& commands;
    HostState& state;
    kit::Timer& timerNotification;
    HostSessionSeams& seams;
    LogFn log;
    const int& osClass; // the main form's, read when needed
};

class HostSession {
  public:
    explicit HostSession(HostSessionParts parts) : p_(std::move(parts)) {}
    void start();

  private:
    void updateCurrentSsid();
    HostSessionParts p_;
};

// Dotted decimal to the device state's address form (the first octet in the lowest byte), so
// that set_dmz sends this computer's address as it reads; a missing or unreadable octet
// counts as 0.
uint32_t dmzAddressFor(const std::string& dotted);

} // namespace hostnet
