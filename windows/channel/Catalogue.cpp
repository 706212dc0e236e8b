/*
 * Lists every router command as a Command: its log name, the wait state it puts the channel in,
 * the path it travels, what it clears in DeviceState before the reply, and its fixed body.
 * StateName and CommandLogLine turn a command into the log line written when it is sent.
 */
#include "channel/Catalogue.h"

namespace channel {

// A get state and its set state share one name; for example, WAIT_MACCLONE_GET and
// WAIT_MACCLONE_SET both give "WAIT_MACCLONE". A code not listed gives "", so a log line still
// forms.
const char* StateName(int code) {
    switch (code) {
    case WAIT_RESETDEFAULT:
        return "WAIT_RESETDEFAULT";
    case WAIT_PRIVATEWLAP_GET:
        return "WAIT_PRIVATEWLAP_GET";
    case WAIT_PRIVATEWLAP_SET:
        return "WAIT_PRIVATEWLAP_SET";
    case WAIT_GUESTWLAP_GET:
        return "WAIT_GUESTWLAP_GET";
    case WAIT_GUESTWLAP_SET:
        return "WAIT_GUESTWLAP_SET";
    case WAIT_WLPROFILE_GET:
    case WAIT_WLPROFILE_SET:
        return "WAIT_WLPROFILE";
    case WAIT_SITESURVEY_STATE:
        return "WAIT_SITESURVEY_STATE";
    case WAIT_SITESURVEY_RESULT:
        return "WAIT_SITESURVEY_RESULT";
    case WAIT_SITESURVEY:
        return "WAIT_SITESURVEY";
    case WAIT_WLCONNECT:
        return "WAIT_WLCONNECT";
    case WAIT_WLCSTATE:
        return "WAIT_WLCSTATE";
    case WAIT_MACCLONE_GET:
    case WAIT_MACCLONE_SET:
        return "WAIT_MACCLONE";
    case WAIT_WLCWENABLED_GET:
    case WAIT_WLCWENABLED_SET:
        return "WAIT_WLCWENABLED";
    case WAIT_ACCESSCODE_GET:
    case WAIT_ACCESSCODE_SET:
        return "WAIT_ACCESSCODE";
    case WAIT_ACCESSRIGHT_GET:
    case WAIT_ACCESSRIGHT_SET:
        return "WAIT_ACCESSRIGHT";
    case WAIT_GUESTAPPROVAL_GET:
    case WAIT_GUESTAPPROVAL_SET:
        return "WAIT_GUESTAPPROVAL";
    case WAIT_NOTIFICATION_GET:
    case WAIT_NOTIFICATION_SET:
        return "WAIT_NOTIFICATION";
    case WAIT_DMZ_GET:
    case WAIT_DMZ_SET:
        return "WAIT_DMZ";
    case WAIT_HOST_GET:
    case WAIT_HOST_SET:
        return "WAIT_HOST";
    case WAIT_DISCONNECT:
        return "WAIT_DISCONNECT";
    case WAIT_REBOOT:
        return "WAIT_REBOOT";
    case WAIT_VERSION:
        return "WAIT_VERSION";
    case WAIT_CONPROFILE_GET:
    case WAIT_CONPROFILE_SET:
        return "WAIT_CONPROFILE";
    case WAIT_EDITPROFILE:
        return "WAIT_EDITPROFILE";
    case WAIT_RETRYPROFILE:
        return "WAIT_RETRYPROFILE";
    case WAIT_OPERATIONMODE_GET:
    case WAIT_OPERATIONMODE_SET:
        return "WAIT_OPERATIONMODE";
    case WAIT_LOGOUT:
        return "WAIT_LOGOUT";
    case WAIT_GETLANIP:
        return "WAIT_GETLANIP";
    case WAIT_WANINFO_GET:
    case WAIT_WANINFO_SET:
        return "WAIT_WANINFO";
    case WAIT_SupervisorCode:
        return "WAIT_SupervisorCode";
    default:
        return "";
    }
}

// Example: GetMACClone logs "sendCommand_MACClone (WizcfgStatus = WAIT_MACCLONE)".
std::string CommandLogLine(const Command& command) {
    return std::string("sendCommand_") + command.logName +
           " (WizcfgStatus = " + StateName(command.code) + ")";
}

namespace commands {

namespace {

using S = DeviceState;
// Short aliases used only by the table below: S is DeviceState, and M and P are the two command
// paths.
constexpr CommandPath M = CommandPath::Main;
constexpr CommandPath P = CommandPath::Settings;

} // namespace

// Reads name the section their reply replaces (cleared first, so that nothing of an older
// reply survives); writes carry their body, built from the values handed to the builder.
const Command ResetDefault{"ResetDefault", WAIT_RESETDEFAULT, M, nullptr,
                           "action_mode=reset_default"};
// Fields in order: log name, wait state, path, clearing step, body. A null clearing step clears
// nothing, and a null body leaves the body to be built from the values handed to the builder.
const Command GetPrivate{"PrivateWLAP", WAIT_PRIVATEWLAP_GET, M,
                         [](S& s) { s.privateNetwork = {}; }, "action_mode=get_private"};
const Command SetPrivate{"PrivateWLAP", WAIT_PRIVATEWLAP_SET, M, nullptr, nullptr};
const Command GetGuest{"GuestWLAP", WAIT_GUESTWLAP_GET, M, [](S& s) { s.guestNetwork = {}; },
                       "action_mode=get_guest"};
const Command SetGuest{"GuestWLAP", WAIT_GUESTWLAP_SET, M, nullptr, nullptr};
const Command GetWLProfile{"WLProfile", WAIT_WLPROFILE_GET, M, [](S& s) { s.deviceProfiles = {}; },
                           "action_mode=get_wlprofile"};
// Only four commands travel the Settings path: SetWLProfile, SetConProfile, EditProfile and
// SetWANInfo. Their reads travel the Main path.
const Command SetWLProfile{"WLProfile", WAIT_WLPROFILE_SET, P, nullptr, nullptr};
// The state query and the result query share the log name "GetSiteSurveyState". Only their wait
// states, and so the state named in the log line, tell them apart. Neither clears anything.
const Command GetSiteSurveyState{"GetSiteSurveyState", WAIT_SITESURVEY_STATE, M, nullptr,
                                 "action_mode=get_site_survey_state"};
const Command GetSiteSurvey{"GetSiteSurveyState", WAIT_SITESURVEY_RESULT, M, nullptr,
                            "action_mode=get_site_survey"};
// Only the site survey itself clears the siteSurvey section, so results read later by the queries
// above arrive into a section that starts empty.
const Command SiteSurvey{"SiteSurvey", WAIT_SITESURVEY, M, [](S& s) { s.siteSurvey = {}; },
                         "action_mode=site_survey"};
const Command WLConnect{"WLConnect", WAIT_WLCONNECT, M, nullptr, nullptr};
// Clears just these four link fields, leaving any other part of linkState as it was.
const Command WLCState{"WLCState", WAIT_WLCSTATE, M,
                       [](S& s) {
                           s.linkState.wlc_ssid.clear();
                           s.linkState.wlc_state = 0;
                           s.linkState.wlc_sbstate = 0;
                           s.linkState.wlc_bssid = {};
                       },
                       "action_mode=get_state"};
const Command GetMACClone{"MACClone", WAIT_MACCLONE_GET, M, [](S& s) { s.macClone = {}; },
                          "action_mode=get_macclone"};
const Command SetMACClone{"MACClone", WAIT_MACCLONE_SET, M, nullptr, nullptr};
// Clears wlc_enabled to 0, so an on state must come from the reply itself.
const Command GetWLCEnabled{"WLCEnabled", WAIT_WLCWENABLED_GET, M, [](S& s) { s.wlc_enabled = 0; },
                            "action_mode=get_wlc_enabled"};
const Command SetWLCEnabled{"WLCEnabled", WAIT_WLCWENABLED_SET, M, nullptr, nullptr};
const Command GetAccessCode{"AccessCode", WAIT_ACCESSCODE_GET, M,
                            [](S& s) { s.access_code.clear(); }, "action_mode=get_access_code"};
const Command SetAccessCode{"AccessCode", WAIT_ACCESSCODE_SET, M, nullptr, nullptr};
const Command GetAccessRight{"AccessRight", WAIT_ACCESSRIGHT_GET, M,
                             [](S& s) { s.guestManagement = {}; }, "action_mode=get_usercontrol"};
const Command SetAccessRight{"AccessRight", WAIT_ACCESSRIGHT_SET, M, nullptr, nullptr};
const Command GetGuestApproval{"GuestApproval", WAIT_GUESTAPPROVAL_GET, M,
                               [](S& s) { s.popup_enabled = 0; }, "action_mode=get_guest_approval"};
const Command SetGuestApproval{"GuestApproval", WAIT_GUESTAPPROVAL_SET, M, nullptr, nullptr};
const Command GetNotification{"Notification", WAIT_NOTIFICATION_GET, M,
                              [](S& s) { s.notifications = {}; }, "action_mode=get_notification"};
const Command SetNotification{"Notification", WAIT_NOTIFICATION_SET, M, nullptr, nullptr};
// GetDmz and GetHost clear nothing before their reply, unlike the other reads that replace a
// section.
const Command GetDmz{"Dmz", WAIT_DMZ_GET, M, nullptr, "action_mode=get_dmz"};
const Command SetDmz{"Dmz", WAIT_DMZ_SET, M, nullptr, nullptr};
const Command GetHost{"Host", WAIT_HOST_GET, M, nullptr, "action_mode=get_host"};
const Command SetHost{"Host", WAIT_HOST_SET, M, nullptr, nullptr};
const Command Disconnect{"Disconnect", WAIT_DISCONNECT, M, nullptr, nullptr};
// Reboot, ResetDefault, RetryProfile and Logout carry fixed bodies and clear nothing.
const Command Reboot{"Reboot", WAIT_REBOOT, M, nullptr, "action_mode=reboot"};
const Command Version{"Version", WAIT_VERSION, M, [](S& s) { s.versions = {}; },
                      "action_mode=get_version"};
const Command GetConProfile{"ConProfile", WAIT_CONPROFILE_GET, M,
                            [](S& s) { s.connectionProfiles = {}; }, "action_mode=get_conprofile"};
const Command SetConProfile{"ConProfile", WAIT_CONPROFILE_SET, P, nullptr, nullptr};
const Command EditProfile{"EditProfile", WAIT_EDITPROFILE, P, nullptr, nullptr};
const Command RetryProfile{"RetryProfile", WAIT_RETRYPROFILE, M, nullptr,
                           "action_mode=retry_wlprofile"};
const Command GetOperationMode{"OeprationMode", WAIT_OPERATIONMODE_GET, M,
                               [](S& s) { s.operationMode = 0; }, "action_mode=get_op_mode"};
const Command SetOperationMode{"OeprationMode", WAIT_OPERATIONMODE_SET, M, nullptr, nullptr};
const Command Logout{"Logout", WAIT_LOGOUT, M, nullptr, "action_mode=logout"};
// Its log line has always read as the logout's.
const Command GetLanIP{"Logout", WAIT_GETLANIP, M, nullptr, "action_mode=get_lan_ip"};
// The WAN section is cleared whole before the reply, and the write that follows travels the
// Settings path.
const Command GetWANInfo{"WANInfo", WAIT_WANINFO_GET, M, [](S& s) { s.wan = {}; },
                         "action_mode=get_wan_info"};
const Command SetWANInfo{"WANInfo", WAIT_WANINFO_SET, P, nullptr, nullptr};
// The login body is the encoded supervisor code, which the caller hands over.
const Command SupervisorCode{"SupervisorCode", WAIT_SupervisorCode, M, nullptr, nullptr};

} // namespace commands

} // namespace channel
