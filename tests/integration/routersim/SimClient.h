#pragma once
// Talks to a running routersim the way the utility does: a fresh client per exchange, the
// command in the query of an empty POST (main path) or in a form body (settings path).
#include "support/RouterSimProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

// Base64 of the default supervisor code "12345678", and of "87654321".
extern const char kDefaultCodeBase64[];
extern const char kOtherCodeBase64[];

class SimClient {
  public:
    explicit SimClient(const RouterSimProcess& sim)
        : host_(sim.host()), port_(sim.port()), adminToken_(sim.adminToken()) {}

    httplib::Result post(const std::string& target, const std::string& body,
                         const httplib::Headers& headers = {}, int readTimeoutMs = 5000) const;
    httplib::Result get(const std::string& target, const httplib::Headers& headers = {}) const;

    // Logs in and keeps the token item as the utility does; false when no token came back.
    bool login(const std::string& codeBase64 = kDefaultCodeBase64);
    // The main path with the kept token; the reply body ("" with a test failure if not 200).
    std::string command(const std::string& query) const;
    httplib::Result commandResult(const std::string& query, int readTimeoutMs = 5000) const;
    httplib::Result settings(const std::string& body) const;

    nlohmann::json admin(const std::string& method, const std::string& path,
                         const nlohmann::json& body = nullptr) const;
    // The header an admin request needs.
    httplib::Headers adminHeaders() const { return {{kAdminTokenHeader, adminToken_}}; }

    const std::string& cookie() const { return cookie_; }
    void setCookie(const std::string& cookie) { cookie_ = cookie; }

  private:
    std::string host_;
    int port_;
    std::string adminToken_;
    std::string cookie_;
};

// The first whitespace-separated item of a header text that holds "norvane_token=".
std::string tokenItem(const std::string& headerText);
// "key=value" lines of a reply body.
std::map<std::string, std::string> replyItems(const std::string& body);
// The bytes of a request log string (one character per byte).
std::string logBytes(const nlohmann::json& text);
// Sends bytes over a new connection and returns whatever comes back before the server closes
// or timeoutMs passes; then closes the connection.
std::string rawExchange(int port, const std::string& bytes, int timeoutMs = 2000);
