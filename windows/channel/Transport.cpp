// The two ways a command travels: the main path (query string, reply checked and parsed) and
// the settings path (long bodies posted, reply dropped).
#include "channel/Channel.h"
#include "channel/ReplyItems.h"
#include "channel/SendKeepingLoop.h"
#include "channel/TransportLog.h"
#include "kit/EventLoop.h"

namespace channel {

namespace {

constexpr unsigned kMainPathTimeoutMs = 3000;
constexpr unsigned kSettingsPathTimeoutMs = 5000;
// No command takes longer in all, whatever the router does.
constexpr unsigned kCommandBudgetMs = 10000;
// The logout while the utility closes: leaving must not wait for a router that says nothing.
constexpr unsigned kLeavingBudgetMs = 500;
constexpr int kCoolDownRounds = 10;
constexpr uint32_t kCoolDownRoundMs = 500;

const char* const kFormContentType = "application/x-www-form-urlencoded";

} // namespace

std::string Channel::endpoint(const char* path) const {
    return "http://" + setup_.routerHost + path;
}

bool Channel::routerAddressKnown() const {
    const std::string server = host_.currentDHCPServer();
    return !server.empty() && server != "0.0.0.0";
}

bool Channel::ExchangeCommand(const std::string& body) {
    if (blocked_ || host_.closing() || !routerAddressKnown()) return false;
    const PausedTimers paused = host_.pauseTimers();

    const bool leaving = wizcfgStatus_ == WAIT_LOGOUT;
    platform::HttpRequest request;
    request.http10 = true;
    request.connectTimeoutMs = kMainPathTimeoutMs;
    request.readTimeoutMs = kMainPathTimeoutMs;
    request.totalTimeoutMs = leaving ? kLeavingBudgetMs : kCommandBudgetMs;
    request.cancelled = exchangeCancelled();
    request.headers.push_back({"Content-Type", kFormContentType});
    const std::string token = sessionToken();
    if (!token.empty()) request.headers.push_back({"Cookie", token});
    const bool login = wizcfgStatus_ == WAIT_SupervisorCode;
    request.url = endpoint(login ? "/utilitylogin.cgi?" : "/utilityRequest.cgi?") + body;
    const std::string logged = MaskSecrets(request.url);
    log("TNMHTTP->Post : " + logged);

    platform::HttpResponse reply;
    {
        const auto client = setup_.httpClients();
        reply = SendKeepingLoop(*client, request);
    }
    if (cancelledExchange(reply, logged)) {
        host_.resumeTimers(paused);
        return false;
    }
    if (reply.failure == platform::HttpFailure::Transport) {
        log("Post Failed : " + logged);
        log(ClassifyError(reply.errorText));
        if (leaving) {
            host_.resumeTimers(paused);
            return false;
        }
        return coolDown(paused);
    }
    if (reply.failure == platform::HttpFailure::ResultUnread) {
        log("Get Post Result Failed : " + logged);
        log(ClassifyError(reply.errorText));
        host_.resumeTimers(paused);
        return false;
    }
    if (UpperCase(reply.header).find("200 OK") == std::string::npos) {
        log("Setting Failed : " + logged);
        // A refused command keeps the session: only a refused login ends it.
        if (reply.status == 401 || reply.status == 403) setSessionToken("");
        host_.resumeTimers(paused);
        return false;
    }
    if (sentBackToLogin(reply, logged)) {
        host_.resumeTimers(paused);
        return false;
    }
    const bool parsed = parseReply(reply);
    log("Setting Success : " + logged);
    host_.resumeTimers(paused);
    return parsed;
}

// Asked from the sender's thread, which may outlive the exchange: it holds its own copy.
std::function<bool()> Channel::exchangeCancelled() const {
    return [this, over = ownerCancel_] { return host_.closing() || (over && over()); };
}

// A window closed or the utility closing: nobody waits for the reply, and nothing failed.
bool Channel::cancelledExchange(const platform::HttpResponse& reply, const std::string& logged) {
    if (reply.failure != platform::HttpFailure::Cancelled) return false;
    log("Post Cancelled : " + logged);
    cancels_.noteOutcome(true);
    return true;
}

// The router's page that sends a browser back to its login (no session, or an old one) comes
// with "200 OK" but means the command was not carried out.
bool Channel::sentBackToLogin(const platform::HttpResponse& reply, const std::string& logged) {
    if (UpperCase(reply.body).find("LOCATION.REPLACE(\"INDEX.ASP\")") == std::string::npos)
        return false;
    log("Token Timeout : " + logged);
    setSessionToken("");
    return true;
}

bool Channel::parseReply(const platform::HttpResponse& reply) {
    const int code = wizcfgStatus_;
    if (code == WAIT_SupervisorCode) {
        setSessionToken(TokenFromLoginHeader(reply.header));
        return true;
    }
    // A reply is taken whole or not at all: it fills a copy, which replaces the record only when
    // the reply carried every key of its section and every observer took it.
    platform::ScopedLock hold(stateLock_);
    DeviceState parsed = state_;
    if (readSection_) readSection_(parsed);
    bool ok = ParseReply(code, reply.body, parsed, [this](const std::string& line) { log(line); });
    for (const auto& [id, observer] : observers_)
        ok = ok && observer(code, parsed);
    if (ok) state_ = std::move(parsed);
    return ok;
}

// After a failed POST the channel stays blocked for 10 rounds of 500 ms, so that a dead router
// costs each caller one time-out, not one per command. Closing ends the wait at once.
bool Channel::coolDown(const PausedTimers& paused) {
    blocked_ = true;
    for (int round = 0; round < kCoolDownRounds; ++round) {
        if (host_.closing()) {
            blocked_ = false;
            return false;
        }
        kit::pumpWait(kCoolDownRoundMs, true);
    }
    blocked_ = false;
    host_.resumeTimers(paused);
    return false;
}

bool Channel::PostSettings(const std::string& body) {
    if (host_.closing() || !routerAddressKnown()) return false;
    const PausedTimers paused = host_.pauseTimers();

    platform::HttpRequest request;
    request.connectTimeoutMs = kSettingsPathTimeoutMs;
    request.readTimeoutMs = kSettingsPathTimeoutMs;
    request.totalTimeoutMs = kCommandBudgetMs;
    request.cancelled = exchangeCancelled();
    request.headers.push_back({"Content-Type", kFormContentType});
    request.url = endpoint("/utilityRequest.cgi");
    request.body = body;
    const std::string logged = MaskSecrets(request.url + "?" + body);
    log("TNMHTTP->Post : " + logged);

    platform::HttpResponse reply;
    {
        const auto client = setup_.httpClients();
        reply = SendKeepingLoop(*client, request);
    }
    if (cancelledExchange(reply, logged)) {
        host_.resumeTimers(paused);
        return false;
    }
    const bool posted =
        reply.failure == platform::HttpFailure::None && reply.status >= 200 && reply.status <= 299;
    if (posted && sentBackToLogin(reply, logged)) {
        host_.resumeTimers(paused);
        return false;
    }
    log((posted ? "Setting Success : " : "Post Failed : ") + logged);
    host_.resumeTimers(paused);
    return posted;
}

} // namespace channel
