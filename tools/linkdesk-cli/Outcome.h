#pragma once
// Why an exchange failed, told from the channel's own log lines, and the exit status for it.
#include <string>

enum ExitStatus {
    kSuccess = 0,
    kRefused = 1,     // the router answered, but refused the command or gave a bad reply
    kUsage = 2,       // the command line does not make a request
    kWrongCode = 3,   // the router refused the supervisor code
    kNoSession = 4,   // not logged in, or the session expired
    kUnreachable = 5, // no connection, a time-out, or the connection lost before the reply
};

struct Failure {
    ExitStatus status;
    std::string reason;
};

// Tells the failure on the standard error and gives its status back, for `return fail(...)`.
int fail(int status, const std::string& message);
int fail(const Failure& failure);

class ExchangeWatch {
  public:
    // Every line the channel logs, in order.
    void see(const std::string& line);
    // True once a request could not be delivered: the one-shot run is over.
    bool unreachable() const { return transportFailed_; }
    // Why the last command failed; `action` names it and `hadToken` says whether a session was
    // given rather than opened here.
    Failure failure(const std::string& action, bool hadToken) const;

  private:
    enum class Last { Nothing, Sent, TransportFailed, Unread, NotOk, LoginPage, Answered };
    Last last_ = Last::Nothing;
    bool transportFailed_ = false;
    bool expectCause_ = false;
    // The main path logs the classified error after a failed post; the settings path does not.
    bool causeLogged_ = false;
    std::string cause_;
};
