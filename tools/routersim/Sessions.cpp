/*
 * Keeps live login sessions in a vector ordered by opening, at most 32, and turns tokens into and
 * out of the cookie text. touch and touchAddress first drop every session idle longer than the
 * limit, then renew the first match; the caller passes the time, so expiry follows whatever clock
 * it uses.
 */
#include "Sessions.h"

#include <algorithm>
#include <random>

namespace routersim {
namespace {

const char kTokenKey[] = "norvane_token=";
const size_t kMaxSessions = 32;

} // namespace

std::string randomToken() {
    static const char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string token;
    for (int i = 0; i < 32; ++i)
        token += digits[source() % 16];
    return token;
}

std::string Sessions::open(const std::string& address, Clock::time_point now) {
    // The front is the earliest opened, not the least recently used, so a 33rd login ends the
    // first session even if it was just touched.
    if (sessions_.size() >= kMaxSessions) sessions_.erase(sessions_.begin());
    sessions_.push_back({randomToken(), address, now});
    return sessions_.back().token;
}

// Only strictly longer idling expires, so a session idle exactly idleLimit survives.
void Sessions::dropExpired(Clock::time_point now, std::chrono::seconds idleLimit) {
    sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                   [&](const Session& s) { return now - s.lastUse > idleLimit; }),
                    sessions_.end());
}

bool Sessions::touch(const std::string& token, Clock::time_point now,
                     std::chrono::seconds idleLimit) {
    dropExpired(now, idleLimit);
    for (Session& session : sessions_) {
        // An empty token matches nothing, so a request without the cookie renews no session.
        if (!token.empty() && session.token == token) {
            session.lastUse = now;
            return true;
        }
    }
    return false;
}

bool Sessions::touchAddress(const std::string& address, Clock::time_point now,
                            std::chrono::seconds idleLimit) {
    dropExpired(now, idleLimit);
    for (Session& session : sessions_) {
        if (session.address == address) {
            session.lastUse = now;
            return true;
        }
    }
    return false;
}

void Sessions::close(const std::string& token) {
    sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                   [&](const Session& s) { return s.token == token; }),
                    sessions_.end());
}

void Sessions::closeAll() {
    sessions_.clear();
}

std::string sessionCookie(const std::string& token) {
    return std::string(kTokenKey) + token + "; path=/";
}

std::string tokenFromCookie(const std::string& cookieHeader) {
    const size_t start = cookieHeader.find(kTokenKey);
    if (start == std::string::npos) return "";
    // sizeof counts the terminating zero, hence the minus one. In "a=1; norvane_token=abc; b=2"
    // the key starts at 5, the value at 19, and the ';' at 22 ends it, giving "abc".
    const size_t valueStart = start + sizeof kTokenKey - 1;
    const size_t end = cookieHeader.find_first_of("; \t,", valueStart);
    return cookieHeader.substr(valueStart,
                               end == std::string::npos ? std::string::npos : end - valueStart);
}

} // namespace routersim
