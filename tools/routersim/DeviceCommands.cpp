// The router as a device: MAC clone, DMZ, host number, versions, operation mode, LAN and WAN
// addresses, and the commands that end sessions (logout, reboot, reset).
#include "Addresses.h"
#include "Commands.h"
#include "OperationMode.h"
#include "ReplyFormat.h"
#include "Uplink.h"

namespace routersim {
namespace {

// The WAN MAC in use: the first clone address that is set, else the router's own.
std::string wanMac(const Router& router) {
    // Only all-zero entries are skipped. A stored entry that is not a valid MAC canonicalises to
    // "", which is not the zero MAC, so "" is returned.
    for (const std::string& mac : router.mac_clone.macs)
        if (!isZeroMac(canonicalMac(mac))) return canonicalMac(mac);
    return canonicalMac(router.wan_hwaddr);
}

CommandResult getMacClone(SimState& state, const Params&) {
    // Each reply is a set of item key=value lines joined by joinLines.
    return {joinLines({item("automac_enabled", state.router.mac_clone.automac_enabled),
                       item("wan_hwaddr", wanMac(state.router))})};
}

CommandResult setMacClone(SimState& state, const Params& params) {
    MacClone clone;
    clone.automac_enabled = static_cast<int>(params.number("automac_enabled", 0, 1));
    const long long count = params.number("mac_count", 0, 5);
    // With mac_count 2, the handler reads mac1 and mac2.
    for (long long i = 1; i <= count; ++i)
        clone.macs.push_back(params.mac("mac" + std::to_string(i)));
    state.router.mac_clone = clone;
    return accepted();
}

CommandResult getDmz(SimState& state, const Params&) {
    return {joinLines({item("dmz_ip", state.router.dmz_ip)})};
}

CommandResult setDmz(SimState& state, const Params& params) {
    state.router.dmz_ip = params.address("dmz_ip");
    return accepted();
}

CommandResult getHost(SimState& state, const Params&) {
    return {joinLines({item("host_number", state.router.host_number)})};
}

CommandResult setHost(SimState& state, const Params& params) {
    const std::string number = params.text("host_number", 8);
    // An empty number passes this check, because find_first_not_of finds nothing in it.
    if (number.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
        throw CommandError("host_number must be hexadecimal");
    state.router.host_number = number;
    return accepted();
}

CommandResult getVersion(SimState& state, const Params&) {
    const Versions& versions = state.router.versions;
    return {joinLines({item("firmver", versions.firmver), item("utilityver", versions.utilityver),
                       item("compatiblever", versions.compatiblever)})};
}

CommandResult getOpMode(SimState& state, const Params&) {
    return {joinLines({item("sw_bridge", state.router.sw_bridge)})};
}

CommandResult setOpMode(SimState& state, const Params& params) {
    // The handler hands the change to startModeChange together with the settings and replies at
    // once.
    startModeChange(state.router, static_cast<int>(params.number("sw_bridge", 0, 1)),
                    state.settings);
    return accepted();
}

CommandResult getLanIp(SimState& state, const Params&) {
    return {joinLines({item("lan_ip", state.router.lan_ip)})};
}

// With automatic addressing the DNS server in use is the one the upstream network gave
// (wan_dns1), unless the user chose their own.
const std::string& dnsInUse(const Wan& wan) {
    return wan.wan_dnsenable_x == 0 ? wan.wan_dns1_x : wan.wan_dns1;
}

CommandResult getWanInfo(SimState& state, const Params&) {
    const Wan& wan = state.router.wan;
    // pppoe and static report the addresses the user entered (the _x fields). dhcp reports the
    // obtained addresses and the DNS server in use.
    const bool configured = wan.wan_proto != "dhcp";
    std::vector<std::string> lines{item("wan_proto", wan.wan_proto),
                                   item("wan_dnsenable_x", wan.wan_dnsenable_x)};
    if (configured) {
        lines.push_back(item("wan_ipaddr_x", wan.wan_ipaddr_x));
        lines.push_back(item("wan_netmask_x", wan.wan_netmask_x));
        lines.push_back(item("wan_gateway_x", wan.wan_gateway_x));
        lines.push_back(item("wan_dns1_x", wan.wan_dns1_x));
    } else {
        lines.push_back(item("wan_ipaddr", wan.wan_ipaddr));
        lines.push_back(item("wan_netmask", wan.wan_netmask));
        lines.push_back(item("wan_gateway", wan.wan_gateway));
        lines.push_back(item("wan_dns1", dnsInUse(wan)));
    }
    // The PPPoE fields are sent for every protocol. Text values go through encodeReplyValue, while
    // numbers are sent as they are.
    lines.insert(lines.end(),
                 {item("wan_pppoe_username", encodeReplyValue(wan.wan_pppoe_username)),
                  item("wan_pppoe_passwd", encodeReplyValue(wan.wan_pppoe_passwd)),
                  item("wan_dhcpenable_x", wan.wan_dhcpenable_x),
                  item("wan_pppoe_idletime", wan.wan_pppoe_idletime),
                  item("wan_pppoe_mtu", wan.wan_pppoe_mtu),
                  item("wan_pppoe_mru", wan.wan_pppoe_mru),
                  item("wan_pppoe_service", encodeReplyValue(wan.wan_pppoe_service)),
                  item("wan_pppoe_ac", encodeReplyValue(wan.wan_pppoe_ac)),
                  item("wan_pppoe_options_x", encodeReplyValue(wan.wan_pppoe_options_x))});
    return {joinLines(lines)};
}

void readConfiguredAddresses(const Params& params, Wan& wan) {
    wan.wan_ipaddr_x = params.address("wan_ipaddr_x");
    wan.wan_netmask_x = params.address("wan_netmask_x");
    wan.wan_gateway_x = params.address("wan_gateway_x");
    wan.wan_dns1_x = params.address("wan_dns1_x");
}

CommandResult setWanInfo(SimState& state, const Params& params) {
    Wan wan = state.router.wan;
    const std::string proto = params.text("wan_proto", 8);
    // This is the largest 32-bit unsigned value, used as the upper bound for the PPPoE numbers.
    const long long maxUnsigned = 4294967295LL;
    if (proto == "pppoe") {
        readConfiguredAddresses(params, wan);
        wan.wan_dnsenable_x = static_cast<int>(params.number("wan_dnsenable_x", 0, 1));
        wan.wan_pppoe_username = params.text("wan_pppoe_username", 255);
        wan.wan_pppoe_passwd = params.text("wan_pppoe_passwd", 255);
        wan.wan_dhcpenable_x = static_cast<int>(params.number("wan_dhcpenable_x", 0, 1));
        wan.wan_pppoe_idletime = params.number("wan_pppoe_idletime", 0, maxUnsigned);
        wan.wan_pppoe_mtu = params.number("wan_pppoe_mtu", 0, maxUnsigned);
        wan.wan_pppoe_mru = params.number("wan_pppoe_mru", 0, maxUnsigned);
        wan.wan_pppoe_service = params.text("wan_pppoe_service", 255);
        wan.wan_pppoe_ac = params.text("wan_pppoe_ac", 255);
        wan.wan_pppoe_options_x = params.text("wan_pppoe_options_x", 255);
    } else if (proto == "static") {
        // static reads only the four addresses, and wan_dnsenable_x keeps its stored value.
        readConfiguredAddresses(params, wan);
    } else if (proto == "dhcp") {
        wan.wan_dnsenable_x = static_cast<int>(params.number("wan_dnsenable_x", 0, 1));
        // With wan_dnsenable_x set to 1, the stored wan_dns1_x is kept and the request need not
        // carry it.
        if (wan.wan_dnsenable_x == 0) wan.wan_dns1_x = params.address("wan_dns1_x");
    } else {
        throw CommandError("wan_proto must be dhcp, pppoe or static");
    }
    wan.wan_proto = proto;
    state.router.wan = wan;
    return accepted();
}

CommandResult logout(SimState&, const Params&) {
    CommandResult result = accepted();
    // EndThis ends only the caller's session, while reboot and reset_default end all sessions.
    result.sessions = SessionEffect::EndThis;
    return result;
}

// A restart forgets the uplink and the survey, then joins the stored profiles again.
CommandResult reboot(SimState& state, const Params&) {
    ++state.counters.reboots;
    restartUplink(state.router, state.settings);
    CommandResult result = accepted();
    result.sessions = SessionEffect::EndAll;
    return result;
}

CommandResult resetDefault(SimState& state, const Params&) {
    ++state.counters.resets;
    // Only router is replaced. counters, settings and the factory copy stay, so the reset count
    // survives the reset.
    state.router = state.factory;
    CommandResult result = accepted();
    result.sessions = SessionEffect::EndAll;
    return result;
}

} // namespace

// The keys are action_mode values, and [] replaces any handler already registered under a name.
void addDeviceCommands(CommandTable& table) {
    table["get_macclone"] = getMacClone;
    table["set_macclone"] = setMacClone;
    table["get_dmz"] = getDmz;
    table["set_dmz"] = setDmz;
    table["get_host"] = getHost;
    table["set_host"] = setHost;
    table["get_version"] = getVersion;
    table["get_op_mode"] = getOpMode;
    table["set_op_mode"] = setOpMode;
    table["get_lan_ip"] = getLanIp;
    table["get_wan_info"] = getWanInfo;
    table["set_wan_info"] = setWanInfo;
    table["logout"] = logout;
    table["reboot"] = reboot;
    table["reset_default"] = resetDefault;
}

} // namespace routersim
