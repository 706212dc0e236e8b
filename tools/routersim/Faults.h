#pragma once
// Faults a test can switch on through the admin endpoint: a slow answer, a dropped connection, a
// 404, the back-to-login page whatever the token, a malformed reply body, a redirect, an empty
// 204 answer, a router that takes the request and says nothing, or a reply that never ends.
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace routersim {

enum class FaultKind {
    Slow,
    Drop,
    NotFound,
    LoginPage,
    Malformed,
    Redirect,
    NoContent,
    Silent,
    Endless
};

struct FaultRule {
    FaultKind kind = FaultKind::Slow;
    std::string path;                // "" matches every path
    std::string action;              // "" matches every action_mode (and requests without one)
    int remaining = -1;              // how many more requests it hits; -1 without end
    int delayMs = 0;                 // slow; silent: how long at most (default 600 s)
    int bytesPerSecond = 0;          // endless: 0 as fast as the client takes them
    std::string variant;             // malformed: "empty", "truncated", "garbage" or "huge"
    std::optional<std::string> body; // malformed: this exact body instead of a variant
    int status = 302;                // redirect: 301, 302, 303, 307 or 308
    std::string location;            // redirect: the Location header
};

// {"kind": "slow"|"drop"|"not_found"|"login_page"|"malformed"|"redirect"|"no_content"|"silent"|
//  "endless", "path", "action", "count", "delay_ms", "variant", "body", "status", "location",
//  "bytes_per_second"}; throws
//  std::runtime_error on anything else.
FaultRule faultFromJson(const nlohmann::json& document);
nlohmann::json faultToJson(const FaultRule& rule);
std::string faultName(FaultKind kind);

// The reply body that a malformed fault sends instead of the real one.
std::string malformedBody(const FaultRule& rule, const std::string& realBody);

class Faults {
  public:
    void add(const FaultRule& rule);
    void clear();
    nlohmann::json describe() const;
    // The first rule that matches, counted as used.
    std::optional<FaultRule> take(const std::string& path, const std::string& action);

  private:
    mutable std::mutex lock_;
    std::vector<FaultRule> rules_;
};

} // namespace routersim
