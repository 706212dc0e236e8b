#include "channel/Channel.h"

#include <utility>

namespace channel {

namespace c = commands;

Channel::Channel(ChannelHost& host, ChannelSetup setup) : host_(host), setup_(std::move(setup)) {}

std::string Channel::sessionToken() const {
    platform::ScopedLock hold(tokenLock_);
    return sessionToken_;
}

void Channel::setSessionToken(const std::string& token) {
    platform::ScopedLock hold(tokenLock_);
    sessionToken_ = token;
}

DeviceState Channel::snapshot() const {
    platform::ScopedLock hold(stateLock_);
    return state_;
}

void Channel::edit(const std::function<void(DeviceState&)>& change) {
    platform::ScopedLock hold(stateLock_);
    change(state_);
}

void Channel::addReplyObserver(ReplyObserver observer) {
    observers_.push_back(std::move(observer));
}

void Channel::log(const std::string& line) const {
    if (setup_.log) setup_.log(line);
}

// The command is logged even when it is refused; the record and `WizcfgStatus` are touched
// only once the exchange owns the channel.
bool Channel::send(const Command& command, const std::string& loginBody) {
    log(CommandLogLine(command));
    const bool settingsPath = command.path == CommandPath::Settings;
    GateScope scope(gate_, [&] { return host_.closing() || (!settingsPath && blocked_); });
    if (!scope.entered()) return false;
    wizcfgStatus_ = command.code;
    if (command.code == WAIT_SupervisorCode) setSessionToken("");
    std::string body;
    {
        platform::ScopedLock hold(stateLock_);
        if (command.clear) command.clear(state_);
        body = command.build       ? command.build(state_)
               : command.fixedBody ? std::string(command.fixedBody)
                                   : loginBody;
    }
    return settingsPath ? PostSettings(body) : ExchangeCommand(body);
}

bool Channel::sendByDirection(int direction, const Command& get, const Command& set) {
    if (direction == kDirectionGet) return send(get);
    if (direction == kDirectionSet) return send(set);
    return false;
}

bool Channel::sendCommand_ResetDefault() {
    return send(c::ResetDefault);
}
bool Channel::sendCommand_PrivateWLAP(int direction) {
    return sendByDirection(direction, c::GetPrivate, c::SetPrivate);
}
bool Channel::sendCommand_GuestWLAP(int direction) {
    return sendByDirection(direction, c::GetGuest, c::SetGuest);
}
bool Channel::sendCommand_WLProfile(int direction) {
    return sendByDirection(direction, c::GetWLProfile, c::SetWLProfile);
}
bool Channel::sendCommand_GetSiteSurveyState(int wizcfgStatus) {
    if (wizcfgStatus == WAIT_SITESURVEY_STATE) return send(c::GetSiteSurveyState);
    if (wizcfgStatus == WAIT_SITESURVEY_RESULT) return send(c::GetSiteSurvey);
    return false;
}
bool Channel::sendCommand_SiteSurvey() {
    return send(c::SiteSurvey);
}
bool Channel::sendCommand_WLConnect() {
    return send(c::WLConnect);
}
bool Channel::sendCommand_WLCState() {
    return send(c::WLCState);
}
bool Channel::sendCommand_MACClone(int direction) {
    return sendByDirection(direction, c::GetMACClone, c::SetMACClone);
}
bool Channel::sendCommand_WLCEnabled(int direction) {
    return sendByDirection(direction, c::GetWLCEnabled, c::SetWLCEnabled);
}
bool Channel::sendCommand_AccessCode(int direction) {
    return sendByDirection(direction, c::GetAccessCode, c::SetAccessCode);
}
bool Channel::sendCommand_AccessRight(int direction) {
    return sendByDirection(direction, c::GetAccessRight, c::SetAccessRight);
}
bool Channel::sendCommand_GuestApproval(int direction) {
    return sendByDirection(direction, c::GetGuestApproval, c::SetGuestApproval);
}
bool Channel::sendCommand_Notification(int direction) {
    return sendByDirection(direction, c::GetNotification, c::SetNotification);
}
bool Channel::sendCommand_Dmz(int direction) {
    return sendByDirection(direction, c::GetDmz, c::SetDmz);
}
bool Channel::sendCommand_Host(int direction) {
    return sendByDirection(direction, c::GetHost, c::SetHost);
}
bool Channel::sendCommand_Disconnect() {
    return send(c::Disconnect);
}
bool Channel::sendCommand_Reboot() {
    return send(c::Reboot);
}
bool Channel::sendCommand_Version() {
    return send(c::Version);
}
bool Channel::sendCommand_ConProfile(int direction) {
    return sendByDirection(direction, c::GetConProfile, c::SetConProfile);
}
bool Channel::sendCommand_EditProfile() {
    return send(c::EditProfile);
}
bool Channel::sendCommand_RetryProfile() {
    return send(c::RetryProfile);
}
bool Channel::sendCommand_OeprationMode(int direction) {
    return sendByDirection(direction, c::GetOperationMode, c::SetOperationMode);
}
bool Channel::sendCommand_Logout() {
    return send(c::Logout);
}
bool Channel::sendCommand_GetLanIP() {
    return send(c::GetLanIP);
}
bool Channel::sendCommand_WANInfo(int direction) {
    return sendByDirection(direction, c::GetWANInfo, c::SetWANInfo);
}
bool Channel::sendCommand_SupervisorCode(const std::string& encodedCode) {
    return send(c::SupervisorCode, "supervisor_code=" + encodedCode);
}

} // namespace channel
