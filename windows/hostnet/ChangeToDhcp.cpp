/*
 * Turns DHCP on for one adapter in three steps. The driver's service name is read from the
 * adapter's Ndi subkey, the adapter's TCP/IP interface key is rewritten for automatic addressing,
 * and the driver is reloaded by that service name. Failing to open either key logs the path and
 * returns false.
 */
#include "hostnet/ChangeToDhcp.h"

#include "hostnet/AdapterTable.h"
#include "hostnet/MultiString.h"

namespace hostnet {

namespace {
const char kTcpipInterfacesKey[] =
    "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";
} // namespace

bool DhcpSwitch::SwitchToDhcp(const std::string& keyId, const std::string& adapterName) {
    const std::string ndiPath = std::string(kNetworkClassKey) + "\\" + keyId + "\\Ndi";
    std::string service;
    {
        auto ndi = registry_.openKey(platform::RegistryHive::LocalMachine, ndiPath,
                                     platform::RegistryAccess::Read);
        if (!ndi) {
            log_("Open Reg : HKEY_LOCAL_MACHINE\\" + ndiPath + " Failed");
            return false;
        }
        // A missing Service value leaves the name empty.
        service = ndi->readString("Service").value_or(std::string());
    }

    // The interface key is named by the adapter name, appended after the trailing backslash of the
    // interfaces path.
    const std::string tcpipPath = kTcpipInterfacesKey + adapterName;
    {
        auto tcpip = registry_.openKey(platform::RegistryHive::LocalMachine, tcpipPath,
                                       platform::RegistryAccess::Write);
        if (!tcpip) {
            log_("Open Reg : HKEY_LOCAL_MACHINE\\" + tcpipPath + " Failed");
            return false;
        }
        tcpip->writeDword("EnableDHCP", 1);
        tcpip->setValue("NameServer", platform::RegistryValue{platform::RegistryType::String, {}});
        tcpip->setValue("IPAddress", multiStringValue("0.0.0.0"));
        tcpip->setValue("SubnetMask", multiStringValue("0.0.0.0"));
        tcpip->setValue("DefaultGateway", multiStringValue(""));
    }

    // Each key object's lifetime ended with its block, before this reload. The reload's result is
    // only logged, never returned.
    const bool reloaded = drivers_.ReloadDriver(service);
    log_("ReloadDriver " + service + (reloaded ? " Success" : " Failed"));
    return true;
}

} // namespace hostnet
