#pragma once
// The command catalogue: the code of each outstanding command (`WizcfgStatus`), the state name
// the log shows, and for every command its path, the section it reads and its fixed body.
#include "channel/DeviceState.h"

#include <string>

namespace channel {

enum WizcfgCode {
    WAIT_RESETDEFAULT = 4,
    WAIT_PRIVATEWLAP_GET = 5,
    WAIT_PRIVATEWLAP_SET = 6,
    WAIT_GUESTWLAP_GET = 7,
    WAIT_GUESTWLAP_SET = 8,
    WAIT_WLPROFILE_GET = 9,
    WAIT_WLPROFILE_SET = 10,
    WAIT_SITESURVEY_STATE = 11,
    WAIT_SITESURVEY_RESULT = 12,
    WAIT_SITESURVEY = 13,
    WAIT_WLCONNECT = 14,
    WAIT_WLCSTATE = 15,
    WAIT_MACCLONE_GET = 16,
    WAIT_MACCLONE_SET = 17,
    WAIT_WLCWENABLED_GET = 18,
    WAIT_WLCWENABLED_SET = 19,
    WAIT_ACCESSCODE_GET = 20,
    WAIT_ACCESSCODE_SET = 21,
    WAIT_ACCESSRIGHT_GET = 22,
    WAIT_ACCESSRIGHT_SET = 23,
    WAIT_GUESTAPPROVAL_GET = 24,
    WAIT_GUESTAPPROVAL_SET = 25,
    WAIT_NOTIFICATION_GET = 26,
    WAIT_NOTIFICATION_SET = 27,
    WAIT_DMZ_GET = 28,
    WAIT_DMZ_SET = 29,
    WAIT_HOST_GET = 30,
    WAIT_HOST_SET = 31,
    WAIT_DISCONNECT = 32,
    WAIT_REBOOT = 35,
    WAIT_VERSION = 36,
    WAIT_CONPROFILE_GET = 38,
    WAIT_CONPROFILE_SET = 39,
    WAIT_EDITPROFILE = 40,
    WAIT_RETRYPROFILE = 41,
    WAIT_OPERATIONMODE_GET = 42,
    WAIT_OPERATIONMODE_SET = 43,
    WAIT_LOGOUT = 44,
    WAIT_GETLANIP = 45,
    WAIT_WANINFO_GET = 46,
    WAIT_WANINFO_SET = 47,
    WAIT_SupervisorCode = 49,
};

// Directions of the builders that read and write.
constexpr int kDirectionSet = 1;
constexpr int kDirectionGet = 2;

// Main path: parameters in the query string, reply parsed. Settings path: body posted, reply
// not read.
enum class CommandPath { Main, Settings };

struct Command {
    const char* logName; // the builder's name as the log shows it
    int code;
    CommandPath path;
    // A read's section, emptied before its reply fills it; nullptr: the reply adds to what the
    // record holds.
    void (*clear)(DeviceState&);
    const char* fixedBody; // nullptr: the caller builds the body from the values it sends
};

// The state name after "WizcfgStatus = " in the log; "" for codes no command uses.
const char* StateName(int code);

// "sendCommand_<name> (WizcfgStatus = <state>)"
std::string CommandLogLine(const Command& command);

namespace commands {
extern const Command ResetDefault, GetPrivate, SetPrivate, GetGuest, SetGuest, GetWLProfile,
    SetWLProfile, GetSiteSurveyState, GetSiteSurvey, SiteSurvey, WLConnect, WLCState, GetMACClone,
    SetMACClone, GetWLCEnabled, SetWLCEnabled, GetAccessCode, SetAccessCode, GetAccessRight,
    SetAccessRight, GetGuestApproval, SetGuestApproval, GetNotification, SetNotification, GetDmz,
    SetDmz, GetHost, SetHost, Disconnect, Reboot, Version, GetConProfile, SetConProfile,
    EditProfile, RetryProfile, GetOperationMode, SetOperationMode, Logout, GetLanIP, GetWANInfo,
    SetWANInfo, SupervisorCode;
} // namespace commands

} // namespace channel
