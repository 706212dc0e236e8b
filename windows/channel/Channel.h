#pragma once
// The device command channel: the outstanding command (`WizcfgStatus`), the session token, the
// blocked flag and the device state record, and the builders that send each command.
//
// Exchanges are serialised: a builder owns the channel from setting `WizcfgStatus` to the end
// of parsing the reply. Another thread waits for its turn (the UI thread with its message loop
// running for paint only). On the thread that owns the channel a second exchange is refused at
// once, like an exchange during the cool-down: it can only come from a timer or message that ran
// during the cool-down, and letting it through would parse one reply under the other's code.
#include "channel/Catalogue.h"
#include "channel/ChannelHost.h"
#include "channel/DeviceState.h"
#include "channel/ExchangeGate.h"
#include "channel/ReplyParser.h"
#include "channel/ThreadCancels.h"
#include "platform/HttpClient.h"
#include "platform/Threads.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace channel {

// The router's well-known local host name, answered by its own name service.
constexpr const char* kRouterHost = "qx410zkp.router";

// Told of every reply the channel parsed whole, inside the exchange, with its code; returning
// false fails the exchange (and the record keeps what it held). The windows that own lists fill
// them from here. It runs with the record locked: it reads the record it is given.
using ReplyObserver = std::function<bool(int wizcfgStatus, DeviceState& state)>;

class Channel;

// An observer's place among the channel's: the observer is told of replies while this lives and
// never once it has ended (when it is destroyed, or by end()). The channel outlives it.
class ReplySubscription {
  public:
    ReplySubscription() = default;
    ReplySubscription(ReplySubscription&& other) noexcept;
    ReplySubscription& operator=(ReplySubscription&& other) noexcept;
    ReplySubscription(const ReplySubscription&) = delete;
    ReplySubscription& operator=(const ReplySubscription&) = delete;
    ~ReplySubscription() { end(); }

    // Waits for a reply being told to the observer to be done.
    void end();

  private:
    friend class Channel;
    ReplySubscription(Channel& channel, uint64_t id) : channel_(&channel), id_(id) {}

    Channel* channel_ = nullptr;
    uint64_t id_ = 0;
};

struct ChannelSetup {
    std::string routerHost = kRouterHost; // host or host:port
    platform::HttpClientFactory httpClients;
    LogSink log; // one line each, without the log's prefix
};

class Channel {
  public:
    Channel(ChannelHost& host, ChannelSetup setup);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // The record is what the router last reported (or took from a successful write), shared by
    // every thread that sends commands: read it only as a copy. Nothing else changes it: a
    // write carries its own values, so a read running meanwhile cannot alter what is sent.
    DeviceState snapshot() const;
    int WizcfgStatus() const { return wizcfgStatus_; }
    bool blocked() const { return blocked_; }
    // An exchange or the cool-down after a failure holds the channel: a command sent now is
    // refused without being tried. A poller skips its tick instead of giving up.
    bool busy() { return blocked_ || gate_.taken(); }
    // The calling thread's last command was cancelled, not failed: a window closed while it ran
    // or waited for its turn, or the utility is closing. A cancel is the user's own act, so
    // callers report nothing.
    bool cancelled() const { return cancels_.lastCancelled(); }
    std::string sessionToken() const;
    void setSessionToken(const std::string& token);
    [[nodiscard]] ReplySubscription addReplyObserver(ReplyObserver observer);

    // Builders of commands that read and write: the one-argument form reads (kDirectionGet; any
    // other direction is refused, as a write needs its values) and replaces the section only
    // with a reply that carries all of it; the two-argument form writes (kDirectionSet) the
    // values given.
    bool sendCommand_ResetDefault();
    bool sendCommand_PrivateWLAP(int direction);
    bool sendCommand_PrivateWLAP(int direction, const PrivateNetwork& network);
    bool sendCommand_GuestWLAP(int direction);
    bool sendCommand_GuestWLAP(int direction, const GuestNetwork& network);
    bool sendCommand_WLProfile(int direction);
    bool sendCommand_WLProfile(int direction, const ProfileList& profiles);
    // WAIT_SITESURVEY_STATE reads the scan state, WAIT_SITESURVEY_RESULT the results.
    bool sendCommand_GetSiteSurveyState(int wizcfgStatus);
    bool sendCommand_SiteSurvey();
    bool sendCommand_WLConnect(const NetworkKey& target);
    bool sendCommand_WLCState();
    bool sendCommand_MACClone(int direction);
    bool sendCommand_MACClone(int direction, const MacClone& clone);
    bool sendCommand_WLCEnabled(int direction);
    bool sendCommand_WLCEnabled(int direction, bool enabled);
    bool sendCommand_AccessCode(int direction);
    bool sendCommand_AccessCode(int direction, const std::string& accessCode);
    bool sendCommand_AccessRight(int direction);
    bool sendCommand_AccessRight(int direction, const GuestList& decisions);
    bool sendCommand_GuestApproval(int direction);
    bool sendCommand_GuestApproval(int direction, bool popupEnabled);
    bool sendCommand_Notification(int direction);
    bool sendCommand_Notification(int direction, const GuestList& decisions);
    bool sendCommand_Dmz(int direction);
    bool sendCommand_Dmz(int direction, uint32_t address);
    bool sendCommand_Host(int direction);
    bool sendCommand_Host(int direction, const std::string& hostNumber);
    bool sendCommand_Disconnect(const std::string& ssid);
    bool sendCommand_Reboot();
    bool sendCommand_Version();
    bool sendCommand_ConProfile(int direction);
    bool sendCommand_ConProfile(int direction, const ProfileList& profiles);
    bool sendCommand_EditProfile(const NetworkKey& profile);
    bool sendCommand_RetryProfile();
    bool sendCommand_OperationMode(int direction);
    bool sendCommand_OperationMode(int direction, uint32_t swBridge);
    bool sendCommand_Logout();
    bool sendCommand_GetLanIP();
    bool sendCommand_WANInfo(int direction);
    bool sendCommand_WANInfo(int direction, const WanSettings& wan);
    // Logs in with the base64 form of the supervisor code; the token is empty afterwards when
    // the router refused the code.
    bool sendCommand_SupervisorCode(const std::string& encodedCode);

  private:
    friend class ReplySubscription;
    void removeReplyObserver(uint64_t id);

    friend class CancelScope;
    // What a successful write leaves in the record: its own values.
    using Keep = std::function<void(DeviceState&)>;
    bool send(const Command& command, const std::string& body = "", const Keep& keep = nullptr);
    bool read(int direction, const Command& get);
    bool write(int direction, const Command& set, const std::string& body, const Keep& keep);
    // The main path: parameters in the query string, reply checked and parsed.
    bool ExchangeCommand(const std::string& body);
    // The settings path: the body is posted; the reply is not read.
    bool PostSettings(const std::string& body);
    bool coolDown(const PausedTimers& paused);
    bool routerAddressKnown() const;
    bool parseReply(const platform::HttpResponse& reply);
    bool sentBackToLogin(const platform::HttpResponse& reply, const std::string& logged);
    bool cancelledExchange(const platform::HttpResponse& reply, const std::string& logged);
    // The running exchange is no longer wanted: the utility is closing, or the window that
    // started the calling worker has closed.
    std::function<bool()> exchangeCancelled() const;
    std::string endpoint(const char* path) const;
    void log(const std::string& line) const;

    ChannelHost& host_;
    ChannelSetup setup_;
    ExchangeGate gate_;
    ThreadCancels cancels_;
    ThreadCancels::Check ownerCancel_; // the check of the thread that owns the channel
    mutable platform::Lock stateLock_; // held while the record is copied or replaced
    DeviceState state_;
    void (*readSection_)(DeviceState&) = nullptr; // the outstanding read's, cleared in its reply
    std::atomic<int> wizcfgStatus_{0};
    std::atomic<bool> blocked_{false};
    mutable platform::Lock tokenLock_;
    std::string sessionToken_;
    // Under stateLock_, so that an observer removed is not running and is never called again.
    std::vector<std::pair<uint64_t, ReplyObserver>> observers_;
    uint64_t lastObserver_ = 0;
};

// While it lives, the commands its thread sends end as cancelled once `over` says so: a worker
// that a window started stops talking to the router when that window closes.
class CancelScope {
  public:
    CancelScope(Channel& channel, std::function<bool()> over);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

  private:
    Channel& channel_;
};

} // namespace channel
