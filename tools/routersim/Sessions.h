#pragma once
// Session tokens handed out by the login: each lives until it has been idle too long, a logout,
// or a restart of the router.
#include <chrono>
#include <string>
#include <vector>

namespace routersim {

using Clock = std::chrono::steady_clock;

// 32 random hex digits.
std::string randomToken();

class Sessions {
  public:
    // A new random token for a login from that address.
    std::string open(const std::string& address, Clock::time_point now);
    // True (and the idle time starts again) when the token is live.
    bool touch(const std::string& token, Clock::time_point now, std::chrono::seconds idleLimit);
    // The settings path carries no cookie: a live session from the same address vouches for it.
    bool touchAddress(const std::string& address, Clock::time_point now,
                      std::chrono::seconds idleLimit);
    void close(const std::string& token);
    void closeAll();

  private:
    struct Session {
        std::string token;
        std::string address;
        Clock::time_point lastUse;
    };
    void dropExpired(Clock::time_point now, std::chrono::seconds idleLimit);

    std::vector<Session> sessions_;
};

// The Set-Cookie value of a login: "norvane_token=" TOKEN "; path=/".
std::string sessionCookie(const std::string& token);
// The token of a Cookie header, or "" when it carries none.
std::string tokenFromCookie(const std::string& cookieHeader);

} // namespace routersim
