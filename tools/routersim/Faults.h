#pragma once
// Faults a test can switch on through the admin endpoint: a slow answer, a dropped connection, a
// 404, the back-to-login page whatever the token, or a malformed reply body.
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace routersim {

enum class FaultKind { Slow, Drop, NotFound, LoginPage, Malformed };

struct FaultRule {
    FaultKind kind = FaultKind::Slow;
    std::string path;                // "" matches every path
    std::string action;              // "" matches every action_mode (and requests without one)
    int remaining = -1;              // how many more requests it hits; -1 without end
    int delayMs = 0;                 // slow
    std::string variant;             // malformed: "empty", "truncated", "garbage" or "huge"
    std::optional<std::string> body; // malformed: this exact body instead of a variant
};

// {"kind": "slow"|"drop"|"not_found"|"login_page"|"malformed", "path", "action", "count",
//  "delay_ms", "variant", "body"}; throws std::runtime_error on anything else.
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
