/*
 * Maps each router action name to one Channel call, the section of DeviceState that call sends or
 * the section printed after it, an optional get to run first, and a usage line. Gets ignore the
 * DeviceState they are handed, while sets and the other writes pass one member of it to their
 * sendCommand_ method. CommandsBegin and CommandsEnd expose the constant table in its written
 * order for the usage text, and FindCommand looks an entry up by exact name. Beyond that table, no
 * state is kept.
 */
#include "Commands.h"

#include <iterator>

using channel::Channel;
using channel::DeviceState;
using channel::kDirectionGet;
using channel::kDirectionSet;

namespace {

// Each entry lists action, send, reads, writes, readFirst and summary, in the field order of
// CliCommand. Entries whose reads and writes are both Section::None (reset_default, site_survey,
// reboot, retry_wlprofile, logout) take no pairs and print no section. Write entries with a
// readFirst name a get of this same table that fills the section before the pairs change it.
const CliCommand kCommands[] = {
    {"reset_default", [](Channel& c, const DeviceState&) { return c.sendCommand_ResetDefault(); },
     Section::None, Section::None, nullptr, "reset the router to its factory settings"},
    {"get_private",
     [](Channel& c, const DeviceState&) { return c.sendCommand_PrivateWLAP(kDirectionGet); },
     Section::Private, Section::None, nullptr, "private network: name, security, key"},
    {"set_private",
     [](Channel& c, const DeviceState& s) {
         // The whole privateNetwork member is sent, so keys not given on the command line keep
         // what get_private read into it.
         return c.sendCommand_PrivateWLAP(kDirectionSet, s.privateNetwork);
     },
     Section::None, Section::Private, "get_private", "change the private network"},
    {"get_guest",
     [](Channel& c, const DeviceState&) { return c.sendCommand_GuestWLAP(kDirectionGet); },
     Section::Guest, Section::None, nullptr, "guest network: name, hidden, on or off"},
    {"set_guest",
     [](Channel& c, const DeviceState& s) {
         // As with set_private, get_guest reads first, so only the given keys of guestNetwork
         // differ from the router's current values.
         return c.sendCommand_GuestWLAP(kDirectionSet, s.guestNetwork);
     },
     Section::None, Section::Guest, "get_guest", "change the guest network"},
    {"get_wlprofile",
     [](Channel& c, const DeviceState&) { return c.sendCommand_WLProfile(kDirectionGet); },
     Section::DeviceProfiles, Section::None, nullptr, "wireless profiles stored on the router"},
    {"set_wlprofile",
     [](Channel& c, const DeviceState& s) {
         // This replaces the profile list as a whole. modify_wlprofile further down edits one
         // profile through profileEdit and has no get to run first.
         return c.sendCommand_WLProfile(kDirectionSet, s.deviceProfiles);
     },
     Section::None, Section::DeviceProfiles, "get_wlprofile",
     "change the router's wireless profiles"},
    {"get_site_survey_state",
     [](Channel& c, const DeviceState&) {
         // Both survey reads use sendCommand_GetSiteSurveyState. Only the channel constant
         // differs, and each entry prints its own section: ScanState here, Survey in the next
         // entry.
         return c.sendCommand_GetSiteSurveyState(channel::WAIT_SITESURVEY_STATE);
     },
     Section::ScanState, Section::None, nullptr, "state of a running scan"},
    {"get_site_survey",
     [](Channel& c, const DeviceState&) {
         // The same call as get_site_survey_state, but with the result constant and the Survey
         // section.
         return c.sendCommand_GetSiteSurveyState(channel::WAIT_SITESURVEY_RESULT);
     },
     Section::Survey, Section::None, nullptr, "results of the last scan"},
    {"site_survey", [](Channel& c, const DeviceState&) { return c.sendCommand_SiteSurvey(); },
     Section::None, Section::None, nullptr, "start a scan (see also scan)"},
    {"wlc_connect",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_WLConnect(s.connectTarget); },
     Section::None, Section::ConnectTarget, nullptr, "connect the router to a host network"},
    {"get_state", [](Channel& c, const DeviceState&) { return c.sendCommand_WLCState(); },
     Section::LinkState, Section::None, nullptr, "link state of the router's uplink"},
    {"get_macclone",
     [](Channel& c, const DeviceState&) { return c.sendCommand_MACClone(kDirectionGet); },
     Section::MacClone, Section::None, nullptr, "MAC address clone"},
    {"set_macclone",
     [](Channel& c, const DeviceState& s) {
         // macClone is filled by get_macclone first, so a pair that names one key leaves the
         // others as read.
         return c.sendCommand_MACClone(kDirectionSet, s.macClone);
     },
     Section::None, Section::MacClone, "get_macclone", "change the MAC address clone"},
    {"get_wlc_enabled",
     [](Channel& c, const DeviceState&) { return c.sendCommand_WLCEnabled(kDirectionGet); },
     Section::WlcEnabled, Section::None, nullptr, "wireless client switch"},
    {"set_wlc_enabled",
     [](Channel& c, const DeviceState& s) {
         // wlc_enabled is held as a number: any nonzero value sends true and zero sends false.
         return c.sendCommand_WLCEnabled(kDirectionSet, s.wlc_enabled != 0);
     },
     Section::None, Section::WlcEnabled, "get_wlc_enabled", "switch the wireless client on or off"},
    {"get_access_code",
     [](Channel& c, const DeviceState&) { return c.sendCommand_AccessCode(kDirectionGet); },
     Section::AccessCode, Section::None, nullptr, "guest access code"},
    {"set_access_code",
     [](Channel& c, const DeviceState& s) {
         // access_code is sent as it stands in the state once get_access_code and the pairs have
         // filled it.
         return c.sendCommand_AccessCode(kDirectionSet, s.access_code);
     },
     Section::None, Section::AccessCode, "get_access_code", "change the guest access code"},
    {"get_usercontrol",
     [](Channel& c, const DeviceState&) { return c.sendCommand_AccessRight(kDirectionGet); },
     Section::GuestManagement, Section::None, nullptr, "guest management list"},
    {"set_usercontrol",
     [](Channel& c, const DeviceState& s) {
         // The guest management list is read by get_usercontrol before the pairs change it, and is
         // then sent back whole.
         return c.sendCommand_AccessRight(kDirectionSet, s.guestManagement);
     },
     Section::None, Section::GuestManagement, "get_usercontrol",
     "change the guest management list"},
    {"get_guest_approval",
     [](Channel& c, const DeviceState&) { return c.sendCommand_GuestApproval(kDirectionGet); },
     Section::GuestApproval, Section::None, nullptr, "guest approval prompt switch"},
    {"set_guest_approval",
     [](Channel& c, const DeviceState& s) {
         // popup_enabled becomes a bool the same way: nonzero sends true and zero sends false.
         return c.sendCommand_GuestApproval(kDirectionSet, s.popup_enabled != 0);
     },
     Section::None, Section::GuestApproval, "get_guest_approval",
     "switch the guest approval prompt"},
    {"get_notification",
     [](Channel& c, const DeviceState&) { return c.sendCommand_Notification(kDirectionGet); },
     Section::Notifications, Section::None, nullptr, "guests waiting for approval"},
    {"set_notification",
     [](Channel& c, const DeviceState& s) {
         // No readFirst, so the KEY=VALUE pairs alone make up the notifications sent. The summary
         // gives the answer codes 1, 2 and 4.
         return c.sendCommand_Notification(kDirectionSet, s.notifications);
     },
     Section::None, Section::Notifications, nullptr,
     "answer waiting guests (1 approve, 2 block, 4 ignore)"},
    {"get_dmz", [](Channel& c, const DeviceState&) { return c.sendCommand_Dmz(kDirectionGet); },
     Section::Dmz, Section::None, nullptr, "DMZ address"},
    {"set_dmz",
     [](Channel& c, const DeviceState& s) {
         // dmzAddress is read by get_dmz first, then overwritten only by the keys given.
         return c.sendCommand_Dmz(kDirectionSet, s.dmzAddress);
     },
     Section::None, Section::Dmz, "get_dmz", "change the DMZ address"},
    {"get_host", [](Channel& c, const DeviceState&) { return c.sendCommand_Host(kDirectionGet); },
     Section::Host, Section::None, nullptr, "host number"},
    {"set_host",
     [](Channel& c, const DeviceState& s) {
         // host_number comes from get_host, changed by the pairs when they name it.
         return c.sendCommand_Host(kDirectionSet, s.host_number);
     },
     Section::None, Section::Host, "get_host", "change the host number"},
    {"wlc_disconnect",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_Disconnect(s.ssidToLeave); },
     Section::None, Section::SsidToLeave, nullptr, "disconnect the router from its host network"},
    {"reboot", [](Channel& c, const DeviceState&) { return c.sendCommand_Reboot(); }, Section::None,
     Section::None, nullptr, "restart the router"},
    {"get_version", [](Channel& c, const DeviceState&) { return c.sendCommand_Version(); },
     Section::Versions, Section::None, nullptr, "firmware and utility versions"},
    {"get_conprofile",
     [](Channel& c, const DeviceState&) { return c.sendCommand_ConProfile(kDirectionGet); },
     Section::ConnectionProfiles, Section::None, nullptr, "connection profiles"},
    {"set_conprofile",
     [](Channel& c, const DeviceState& s) {
         // The connection profiles are sent whole, after get_conprofile has filled them.
         return c.sendCommand_ConProfile(kDirectionSet, s.connectionProfiles);
     },
     Section::None, Section::ConnectionProfiles, "get_conprofile",
     "change the connection profiles"},
    {"modify_wlprofile",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_EditProfile(s.profileEdit); },
     Section::None, Section::ProfileEdit, nullptr, "change one stored profile"},
    {"retry_wlprofile", [](Channel& c, const DeviceState&) { return c.sendCommand_RetryProfile(); },
     Section::None, Section::None, nullptr, "let the router try its stored profiles again"},
    {"get_op_mode",
     [](Channel& c, const DeviceState&) { return c.sendCommand_OperationMode(kDirectionGet); },
     Section::OperationMode, Section::None, nullptr, "operation mode"},
    {"set_op_mode",
     [](Channel& c, const DeviceState& s) {
         // operationMode is read by get_op_mode before the pairs, like the other sets with a
         // readFirst.
         return c.sendCommand_OperationMode(kDirectionSet, s.operationMode);
     },
     Section::None, Section::OperationMode, "get_op_mode", "change the operation mode"},
    {"logout", [](Channel& c, const DeviceState&) { return c.sendCommand_Logout(); }, Section::None,
     Section::None, nullptr, "end the session"},
    {"get_lan_ip", [](Channel& c, const DeviceState&) { return c.sendCommand_GetLanIP(); },
     Section::LanIp, Section::None, nullptr, "the router's LAN address"},
    {"get_wan_info",
     [](Channel& c, const DeviceState&) { return c.sendCommand_WANInfo(kDirectionGet); },
     Section::Wan, Section::None, nullptr, "WAN settings"},
    {"set_wan_info",
     [](Channel& c, const DeviceState& s) { return c.sendCommand_WANInfo(kDirectionSet, s.wan); },
     Section::None, Section::Wan, "get_wan_info", "change the WAN settings"},
};

} // namespace

// Walking from here to CommandsEnd visits every entry once, in the order of the table.
const CliCommand* CommandsBegin() {
    return std::begin(kCommands);
}

// One past the last entry, so it must never be dereferenced.
const CliCommand* CommandsEnd() {
    return std::end(kCommands);
}

// Scans the table in order and compares with the exact, case-sensitive name. The first match wins,
// and an empty or unknown name gives nullptr.
const CliCommand* FindCommand(const std::string& action) {
    for (const CliCommand& command : kCommands)
        if (action == command.action) return &command;
    return nullptr;
}
