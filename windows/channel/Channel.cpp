/*
 * Implements the channel's sending. Each builder picks its catalogue command and, for a write, a
 * body and a Keep that stores the sent values, then hands them to send(). send() logs the command,
 * enters the exchange gate, records the outstanding code and the read's section clearer, and runs
 * the main or the settings path. On success it applies the Keep under stateLock_. The token has a
 * lock of its own. The observer list is also changed under stateLock_, which ReplySubscription
 * relies on when it removes its observer. CancelScope installs the per-thread cancel check that
 * send() consults.
 */
#include "channel/Channel.h"

#include <algorithm>

#include "channel/CommandBodies.h"

#include <utility>

namespace channel {

namespace c = commands;

// The host is held by reference, so the main form that owns the channel must outlive it; the setup
// is moved in and never changed afterwards.
Channel::Channel(ChannelHost& host, ChannelSetup setup) : host_(host), setup_(std::move(setup)) {}

// The copy is made under tokenLock_, so a caller never sees a token that setSessionToken() on
// another thread is halfway through writing.
std::string Channel::sessionToken() const {
    platform::ScopedLock hold(tokenLock_);
    return sessionToken_;
}

void Channel::setSessionToken(const std::string& token) {
    platform::ScopedLock hold(tokenLock_);
    sessionToken_ = token;
}

// The copy is taken under stateLock_, the lock send() holds while it applies a write's Keep, so a
// snapshot never holds half of a write.
DeviceState Channel::snapshot() const {
    platform::ScopedLock hold(stateLock_);
    return state_;
}

// Ids start at 1 and grow by one, so they never equal the 0 of an empty subscription. The first
// observer gets 1 and the next gets 2. The returned subscription is the only way to remove the
// observer again.
ReplySubscription Channel::addReplyObserver(ReplyObserver observer) {
    platform::ScopedLock hold(stateLock_);
    observers_.emplace_back(++lastObserver_, std::move(observer));
    return ReplySubscription(*this, lastObserver_);
}

// Erases every entry with the id; an id already removed leaves the list unchanged. Taking
// stateLock_ here waits until an observer running under that lock has returned.
void Channel::removeReplyObserver(uint64_t id) {
    platform::ScopedLock hold(stateLock_);
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& entry) { return entry.first == id; }),
                     observers_.end());
}

// The source's channel pointer becomes null, so its destructor removes nothing and the observer is
// removed exactly once, by the new owner.
ReplySubscription::ReplySubscription(ReplySubscription&& other) noexcept
    : channel_(std::exchange(other.channel_, nullptr)), id_(other.id_) {}

// The target first ends its own observer, then takes over the other's. Self-assignment is skipped
// because end() would otherwise remove the observer being kept.
ReplySubscription& ReplySubscription::operator=(ReplySubscription&& other) noexcept {
    if (this != &other) {
        end();
        channel_ = std::exchange(other.channel_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

// channel_ is cleared before the call, so a second end() or the destructor after end() does
// nothing.
void ReplySubscription::end() {
    if (channel_) std::exchange(channel_, nullptr)->removeReplyObserver(id_);
}

// Without a sink in the setup, log lines are dropped.
void Channel::log(const std::string& line) const {
    if (setup_.log) setup_.log(line);
}

// The command is logged even when it is refused; `WizcfgStatus` and the record are touched only
// once the exchange owns the channel.
bool Channel::send(const Command& command, const std::string& body, const Keep& keep) {
    // Logged before any check, so refused and cancelled commands still appear in the log.
    log(CommandLogLine(command));
    // Resets the calling thread's outcome, so that cancelled() afterwards describes this command
    // only.
    cancels_.noteOutcome(false);
    const ThreadCancels::Check over = cancels_.check();
    // The thread's check may be empty; then only the host closing counts as a cancel.
    const auto cancelledNow = [this, &over] { return host_.closing() || (over && over()); };
    const bool settingsPath = command.path == CommandPath::Settings;
    // Cancellation refuses either path. blocked_ (the cool-down) refuses only the main path, so a
    // settings post still goes through while the channel is blocked.
    GateScope scope(gate_, [&] { return cancelledNow() || (!settingsPath && blocked_); });
    if (!scope.entered()) {
        // A refusal counts as a cancel when the gate reports a close request or the cancel check
        // holds now; otherwise it is a plain failure.
        cancels_.noteOutcome(scope.closeAsked() || cancelledNow());
        return false;
    }
    // ownerCancel_ lets the exchange code see the owning thread's check. It is cleared before the
    // gate scope ends, so the next owner never sees it.
    ownerCancel_ = over;
    wizcfgStatus_ = command.code;
    readSection_ = command.clear;
    // Emptying the token before the login means a router that refuses the code leaves no earlier
    // token behind.
    if (command.code == WAIT_SupervisorCode) setSessionToken("");
    // A catalogue body replaces whatever the caller passed.
    const std::string sent = command.fixedBody ? std::string(command.fixedBody) : body;
    const bool done = settingsPath ? PostSettings(sent) : ExchangeCommand(sent);
    ownerCancel_ = nullptr;
    // A failure is reported as a cancel only when cancellation holds at this moment; a failure
    // with no cancel stays a failure.
    if (!done && cancelledNow()) cancels_.noteOutcome(true);
    // Reads pass no Keep, because their replies fill the record while they are parsed. A write's
    // values reach the record only after the router accepted them.
    if (done && keep) {
        platform::ScopedLock hold(stateLock_);
        keep(state_);
    }
    return done;
}

// Any direction other than kDirectionGet returns false before send(). Nothing is logged, and
// cancelled() still reports the thread's previous command.
bool Channel::read(int direction, const Command& get) {
    return direction == kDirectionGet && send(get);
}

bool Channel::write(int direction, const Command& set, const std::string& body, const Keep& keep) {
    return direction == kDirectionSet && send(set, body, keep);
}

bool Channel::sendCommand_ResetDefault() {
    return send(c::ResetDefault);
}
bool Channel::sendCommand_PrivateWLAP(int direction) {
    return read(direction, c::GetPrivate);
}
// The lambda captures its own copy of the values, so the record receives exactly what was sent.
bool Channel::sendCommand_PrivateWLAP(int direction, const PrivateNetwork& network) {
    return write(direction, c::SetPrivate, SetPrivateBody(network),
                 [network](DeviceState& s) { s.privateNetwork = network; });
}
bool Channel::sendCommand_GuestWLAP(int direction) {
    return read(direction, c::GetGuest);
}
bool Channel::sendCommand_GuestWLAP(int direction, const GuestNetwork& network) {
    return write(direction, c::SetGuest, SetGuestBody(network),
                 [network](DeviceState& s) { s.guestNetwork = network; });
}
bool Channel::sendCommand_WLProfile(int direction) {
    return read(direction, c::GetWLProfile);
}
// The computer's profiles, keys and all, are handed over, not kept in the record.
bool Channel::sendCommand_WLProfile(int direction, const ProfileList& profiles) {
    return write(direction, c::SetWLProfile, ProfileListBody("set_wlprofile", "wl", profiles),
                 nullptr);
}
// The code picks the command: the state code reads the scan state and the result code reads the
// results. Any other code returns false without logging.
bool Channel::sendCommand_GetSiteSurveyState(int wizcfgStatus) {
    if (wizcfgStatus == WAIT_SITESURVEY_STATE) return send(c::GetSiteSurveyState);
    if (wizcfgStatus == WAIT_SITESURVEY_RESULT) return send(c::GetSiteSurvey);
    return false;
}
bool Channel::sendCommand_SiteSurvey() {
    return send(c::SiteSurvey);
}
// connectTarget changes only when the router accepted the connect.
bool Channel::sendCommand_WLConnect(const NetworkKey& target) {
    return send(c::WLConnect, ConnectBody(target),
                [target](DeviceState& s) { s.connectTarget = target; });
}
bool Channel::sendCommand_WLCState() {
    return send(c::WLCState);
}
bool Channel::sendCommand_MACClone(int direction) {
    return read(direction, c::GetMACClone);
}
bool Channel::sendCommand_MACClone(int direction, const MacClone& clone) {
    return write(direction, c::SetMACClone, SetMacCloneBody(clone),
                 [clone](DeviceState& s) { s.macClone = clone; });
}
bool Channel::sendCommand_WLCEnabled(int direction) {
    return read(direction, c::GetWLCEnabled);
}
// The bool is folded to 0 or 1 once, so the body and the record hold the same value.
bool Channel::sendCommand_WLCEnabled(int direction, bool enabled) {
    const uint8_t value = enabled ? 1 : 0;
    return write(direction, c::SetWLCEnabled, SetWlcEnabledBody(value),
                 [value](DeviceState& s) { s.wlc_enabled = value; });
}
bool Channel::sendCommand_AccessCode(int direction) {
    return read(direction, c::GetAccessCode);
}
bool Channel::sendCommand_AccessCode(int direction, const std::string& accessCode) {
    return write(direction, c::SetAccessCode, SetAccessCodeBody(accessCode),
                 [accessCode](DeviceState& s) { s.access_code = accessCode; });
}
bool Channel::sendCommand_AccessRight(int direction) {
    return read(direction, c::GetAccessRight);
}
// The list the router reports is read again after a decision; nothing of the decision is kept.
bool Channel::sendCommand_AccessRight(int direction, const GuestList& decisions) {
    return write(direction, c::SetAccessRight,
                 GuestListBody("set_usercontrol", "usercontrol", decisions), nullptr);
}
bool Channel::sendCommand_GuestApproval(int direction) {
    return read(direction, c::GetGuestApproval);
}
bool Channel::sendCommand_GuestApproval(int direction, bool popupEnabled) {
    const uint8_t value = popupEnabled ? 1 : 0;
    return write(direction, c::SetGuestApproval, SetGuestApprovalBody(value),
                 [value](DeviceState& s) { s.popup_enabled = value; });
}
bool Channel::sendCommand_Notification(int direction) {
    return read(direction, c::GetNotification);
}
// As with access rights, the decisions are sent but not kept in the record.
bool Channel::sendCommand_Notification(int direction, const GuestList& decisions) {
    return write(direction, c::SetNotification,
                 GuestListBody("set_notification", "notification", decisions), nullptr);
}
bool Channel::sendCommand_Dmz(int direction) {
    return read(direction, c::GetDmz);
}
bool Channel::sendCommand_Dmz(int direction, uint32_t address) {
    return write(direction, c::SetDmz, SetDmzBody(address),
                 [address](DeviceState& s) { s.dmzAddress = address; });
}
bool Channel::sendCommand_Host(int direction) {
    return read(direction, c::GetHost);
}
bool Channel::sendCommand_Host(int direction, const std::string& hostNumber) {
    return write(direction, c::SetHost, SetHostBody(hostNumber),
                 [hostNumber](DeviceState& s) { s.host_number = hostNumber; });
}
// ssidToLeave is stored only after a successful disconnect.
bool Channel::sendCommand_Disconnect(const std::string& ssid) {
    return send(c::Disconnect, DisconnectBody(ssid),
                [ssid](DeviceState& s) { s.ssidToLeave = ssid; });
}
bool Channel::sendCommand_Reboot() {
    return send(c::Reboot);
}
bool Channel::sendCommand_Version() {
    return send(c::Version);
}
bool Channel::sendCommand_ConProfile(int direction) {
    return read(direction, c::GetConProfile);
}
// Unlike the wireless profiles, the connection profiles sent are kept in the record.
bool Channel::sendCommand_ConProfile(int direction, const ProfileList& profiles) {
    return write(direction, c::SetConProfile, ProfileListBody("set_conprofile", "con", profiles),
                 [profiles](DeviceState& s) { s.connectionProfiles = profiles; });
}
bool Channel::sendCommand_EditProfile(const NetworkKey& profile) {
    return send(c::EditProfile, EditProfileBody(profile),
                [profile](DeviceState& s) { s.profileEdit = profile; });
}
bool Channel::sendCommand_RetryProfile() {
    return send(c::RetryProfile);
}
bool Channel::sendCommand_OperationMode(int direction) {
    return read(direction, c::GetOperationMode);
}
bool Channel::sendCommand_OperationMode(int direction, uint32_t swBridge) {
    return write(direction, c::SetOperationMode, SetOperationModeBody(swBridge),
                 [swBridge](DeviceState& s) { s.operationMode = swBridge; });
}
bool Channel::sendCommand_Logout() {
    return send(c::Logout);
}
bool Channel::sendCommand_GetLanIP() {
    return send(c::GetLanIP);
}
bool Channel::sendCommand_WANInfo(int direction) {
    return read(direction, c::GetWANInfo);
}
bool Channel::sendCommand_WANInfo(int direction, const WanSettings& wan) {
    return write(direction, c::SetWANInfo, SetWanBody(wan), [wan](DeviceState& s) { s.wan = wan; });
}
// The body is built here, not in the body builders. The code is appended as given, not passed
// through EncodeValue.
bool Channel::sendCommand_SupervisorCode(const std::string& encodedCode) {
    return send(c::SupervisorCode, "supervisor_code=" + encodedCode);
}

// The check applies to commands sent by the thread that builds the scope.
CancelScope::CancelScope(Channel& channel, std::function<bool()> over) : channel_(channel) {
    channel_.cancels_.setCheck(std::move(over));
}

// After this, commands on the thread run with no cancel check until another scope is made.
CancelScope::~CancelScope() {
    channel_.cancels_.forget();
}

} // namespace channel
