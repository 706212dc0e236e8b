/*
 * fail writes a line prefixed with linkdesk-cli to standard error and returns the status, so
 * callers can write return fail(...). ExchangeWatch is fed the channel's log lines in order and
 * remembers which kind of recognised line came last, plus the cause line that may follow a
 * failure. failure then turns that last kind into an exit status and a message naming the action.
 */
#include "Outcome.h"

#include <cstdio>

namespace {

bool startsWith(const std::string& line, const char* prefix) {
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "linkdesk-cli: %s\n", message.c_str());
    return status;
}

int fail(const Failure& failure) {
    return fail(failure.status, failure.reason);
}

void ExchangeWatch::see(const std::string& line) {
    // The line right after a failure line is taken whole as its cause, whatever its prefix.
    if (expectCause_) {
        expectCause_ = false;
        causeLogged_ = true;
        cause_ = line;
        return;
    }
    if (startsWith(line, "TNMHTTP->Post : ")) {
        // A new post starts a fresh exchange and forgets the previous cause.
        last_ = Last::Sent;
        causeLogged_ = false;
        cause_.clear();
    } else if (startsWith(line, "Post Failed : ")) {
        last_ = Last::TransportFailed;
        // transportFailed_ is never cleared, so unreachable() stays true for the rest of the run.
        transportFailed_ = true;
        expectCause_ = true;
    } else if (startsWith(line, "Get Post Result Failed : ")) {
        last_ = Last::Unread;
        expectCause_ = true;
    } else if (startsWith(line, "Setting Failed : ")) {
        last_ = Last::NotOk;
    } else if (startsWith(line, "Token Timeout : ")) {
        last_ = Last::LoginPage;
    } else if (startsWith(line, "Setting Success : ")) {
        last_ = Last::Answered;
    }
}

Failure ExchangeWatch::failure(const std::string& action, bool hadToken) const {
    const std::string cause = cause_.empty() ? "" : " (" + cause_ + ")";
    switch (last_) {
    case Last::Nothing:
        return {kRefused, action + " was not sent"};
    case Last::Sent:
        return {kRefused, action + " got no answer"};
    case Last::TransportFailed:
        // The settings path logs a refusal by status and a lost connection alike.
        if (!causeLogged_)
            return {kRefused, action + ": the router did not take the settings (it refused them "
                                       "or could not be reached)"};
        return {kUnreachable, action + ": router unreachable" + cause};
    case Last::Unread:
        return {kUnreachable, action + ": the connection was lost before the reply" + cause};
    case Last::NotOk:
        return {kRefused, action + ": refused by the router (its reply was not 200 OK)"};
    case Last::LoginPage:
        return {kNoSession, action + (hadToken ? ": session expired, log in again"
                                               : ": the router did not accept the session")};
    case Last::Answered:
        break;
    }
    // Reached for Answered: the router logged success, but the command still failed, so its answer
    // could not be read.
    return {kRefused, action + ": could not read the router's answer (a key of the section "
                               "missing, the reply cut short or a page instead)"};
}
