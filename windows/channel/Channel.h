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
#include "platform/HttpClient.h"
#include "platform/Threads.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace channel {

// The router's well-known local host name, answered by its own name service.
constexpr const char* kRouterHost = "qx410zkp.router";

// Told of every reply the channel parsed, inside the exchange, with its code; returning false
// fails the exchange. The windows that own lists fill them from here. It runs with the record
// locked: it reads the record it is given.
using ReplyObserver = std::function<bool(int wizcfgStatus, DeviceState& state)>;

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

    // The record is shared by every thread that sends commands, and an exchange on another
    // thread may be clearing or filling it at any time: read it only as a copy, and change it
    // only through `edit` (filling a section before the command that sends it).
    DeviceState snapshot() const;
    void edit(const std::function<void(DeviceState&)>& change);
    int WizcfgStatus() const { return wizcfgStatus_; }
    bool blocked() const { return blocked_; }
    // An exchange or the cool-down after a failure holds the channel: a command sent now is
    // refused without being tried. A poller skips its tick instead of giving up.
    bool busy() { return blocked_ || gate_.taken(); }
    std::string sessionToken() const;
    void setSessionToken(const std::string& token);
    void addReplyObserver(ReplyObserver observer);

    bool sendCommand_ResetDefault();
    bool sendCommand_PrivateWLAP(int direction);
    bool sendCommand_GuestWLAP(int direction);
    bool sendCommand_WLProfile(int direction);
    // WAIT_SITESURVEY_STATE reads the scan state, WAIT_SITESURVEY_RESULT the results.
    bool sendCommand_GetSiteSurveyState(int wizcfgStatus);
    bool sendCommand_SiteSurvey();
    bool sendCommand_WLConnect();
    bool sendCommand_WLCState();
    bool sendCommand_MACClone(int direction);
    bool sendCommand_WLCEnabled(int direction);
    bool sendCommand_AccessCode(int direction);
    bool sendCommand_AccessRight(int direction);
    bool sendCommand_GuestApproval(int direction);
    bool sendCommand_Notification(int direction);
    bool sendCommand_Dmz(int direction);
    bool sendCommand_Host(int direction);
    bool sendCommand_Disconnect();
    bool sendCommand_Reboot();
    bool sendCommand_Version();
    bool sendCommand_ConProfile(int direction);
    bool sendCommand_EditProfile();
    bool sendCommand_RetryProfile();
    bool sendCommand_OeprationMode(int direction);
    bool sendCommand_Logout();
    bool sendCommand_GetLanIP();
    bool sendCommand_WANInfo(int direction);
    // Logs in with the base64 form of the supervisor code; the token is empty afterwards when
    // the router refused the code.
    bool sendCommand_SupervisorCode(const std::string& encodedCode);

  private:
    bool send(const Command& command, const std::string& loginBody = "");
    bool sendByDirection(int direction, const Command& get, const Command& set);
    // The main path: parameters in the query string, reply checked and parsed.
    bool ExchangeCommand(const std::string& body);
    // The settings path: the body is posted; the reply is not read.
    bool PostSettings(const std::string& body);
    bool coolDown(const PausedTimers& paused);
    bool routerAddressKnown() const;
    bool parseReply(const platform::HttpResponse& reply);
    bool sentBackToLogin(const platform::HttpResponse& reply, const std::string& logged);
    std::string endpoint(const char* path) const;
    void log(const std::string& line) const;

    ChannelHost& host_;
    ChannelSetup setup_;
    ExchangeGate gate_;
    mutable platform::Lock stateLock_; // held while the record is copied, cleared or filled
    DeviceState state_;
    std::atomic<int> wizcfgStatus_{0};
    std::atomic<bool> blocked_{false};
    mutable platform::Lock tokenLock_;
    std::string sessionToken_;
    std::vector<ReplyObserver> observers_;
};

} // namespace channel
