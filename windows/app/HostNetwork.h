#pragma once
// Host network discovery as the main form owns it: the adapter table and lists, the host role
// and session, device presence, the link check, driver control, the DHCP switch, the repairs
// that need administrator rights and the reinstall.
#include "hostnet/AdapterInfo.h"
#include "hostnet/AdapterLists.h"
#include "hostnet/ChangeToDhcp.h"
#include "hostnet/DevicePresence.h"
#include "hostnet/DriverControl.h"
#include "hostnet/HostRepairs.h"
#include "hostnet/HostRoleDecision.h"
#include "hostnet/HostSession.h"
#include "hostnet/LinkCheck.h"
#include "hostnet/NdisPort.h"
#include "hostnet/Reinstall.h"
#include "platform/hostnet/HostNetServices.h"

class Pathwise;

struct HostNetwork {
    HostNetwork(Pathwise& app, platform::HostNetServices& services);

    hostnet::NdisPort ndis;
    hostnet::AdapterLists lists;
    hostnet::AdapterInfo adapters;
    hostnet::DriverControl drivers;
    hostnet::DhcpSwitch dhcp;
    hostnet::HostRepairs repairs;
    hostnet::HostRoleDecision hostRole;
    hostnet::HostSession hostSession;
    hostnet::DevicePresence presence;
    hostnet::LinkCheck linkCheck;
    hostnet::Reinstall reinstall;
};
