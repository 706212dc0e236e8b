/*
 * Turns admin JSON into fault rules and applies them to requests. faultFromJson validates an
 * object into a FaultRule, and faultToJson writes it back. Faults keeps the active rules in
 * insertion order under a mutex. Request handling calls take for the first rule that matches a
 * path and action, which also uses up one of its counts. For a malformed rule, malformedBody then
 * builds the body sent instead.
 */
#include "Faults.h"

#include <stdexcept>

namespace routersim {
namespace {

// This one table serves both directions: faultName looks up by kind and faultFromJson by name.
const std::pair<FaultKind, const char*> kNames[] = {{FaultKind::Slow, "slow"},
                                                    {FaultKind::Drop, "drop"},
                                                    {FaultKind::NotFound, "not_found"},
                                                    {FaultKind::LoginPage, "login_page"},
                                                    {FaultKind::Malformed, "malformed"},
                                                    {FaultKind::Redirect, "redirect"},
                                                    {FaultKind::NoContent, "no_content"},
                                                    {FaultKind::Silent, "silent"},
                                                    {FaultKind::Endless, "endless"}};

const char* const kVariants[] = {"empty", "truncated", "garbage", "huge"};

// A redirect names where to go, with one of the statuses that carry a Location.
void readRedirect(const nlohmann::json& document, FaultRule& rule) {
    // Status and location are read for every kind but checked only for a redirect, and faultToJson
    // writes them only for redirects.
    rule.status = document.value("status", 302);
    rule.location = document.value("location", "");
    if (rule.kind != FaultKind::Redirect) return;
    if (rule.status != 301 && rule.status != 302 && rule.status != 303 && rule.status != 307 &&
        rule.status != 308)
        throw std::runtime_error("a redirect's status is 301, 302, 303, 307 or 308");
    if (rule.location.empty() || rule.location.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("a redirect needs a location on one line");
}

} // namespace

std::string faultName(FaultKind kind) {
    for (const auto& name : kNames)
        if (name.first == kind) return name.second;
    return "";
}

FaultRule faultFromJson(const nlohmann::json& document) {
    if (!document.is_object()) throw std::runtime_error("a fault is a JSON object");
    // Unknown keys are rejected up front, so a misspelt key such as "delay" fails instead of being
    // ignored.
    for (const auto& item : document.items()) {
        static const char* const known[] = {
            "kind",    "path", "action", "count",    "delay_ms",
            "variant", "body", "status", "location", "bytes_per_second"};
        bool found = false;
        for (const char* key : known)
            found = found || item.key() == key;
        if (!found) throw std::runtime_error("unknown fault key " + item.key());
    }
    FaultRule rule;
    const std::string kind = document.at("kind").get<std::string>();
    bool kindFound = false;
    for (const auto& name : kNames) {
        if (kind == name.second) {
            rule.kind = name.first;
            kindFound = true;
        }
    }
    if (!kindFound) throw std::runtime_error("unknown fault kind " + kind);
    rule.path = document.value("path", "");
    rule.action = document.value("action", "");
    // count 3 hits the next three matching requests, and -1 hits every one. 0 and values below -1
    // are rejected.
    rule.remaining = document.value("count", -1);
    if (rule.remaining == 0 || rule.remaining < -1)
        throw std::runtime_error("count must be positive (or -1 for every request)");
    const bool silent = rule.kind == FaultKind::Silent;
    // A silent fault defaults to the 600000 ms maximum. A slow fault defaults to 0, which fails
    // the check, so it must give delay_ms.
    rule.delayMs = document.value("delay_ms", silent ? 600000 : 0);
    if ((rule.kind == FaultKind::Slow || silent) && (rule.delayMs <= 0 || rule.delayMs > 600000))
        throw std::runtime_error("a slow or silent fault needs delay_ms 1-600000");
    rule.bytesPerSecond = document.value("bytes_per_second", 0);
    if (rule.bytesPerSecond < 0) throw std::runtime_error("bytes_per_second cannot be negative");
    // The variant is defaulted and checked for every kind, so an unknown variant rejects even a
    // rule that is not malformed.
    rule.variant = document.value("variant", "garbage");
    bool variantFound = false;
    for (const char* variant : kVariants)
        variantFound = variantFound || rule.variant == variant;
    if (!variantFound) throw std::runtime_error("unknown malformed variant " + rule.variant);
    if (document.contains("body")) rule.body = document.at("body").get<std::string>();
    readRedirect(document, rule);
    return rule;
}

nlohmann::json faultToJson(const FaultRule& rule) {
    nlohmann::json out{{"kind", faultName(rule.kind)}, {"path", rule.path},
                       {"action", rule.action},        {"count", rule.remaining},
                       {"delay_ms", rule.delayMs},     {"variant", rule.variant}};
    if (rule.body) out["body"] = *rule.body;
    // bytes_per_second is parsed for any kind but written out only for endless.
    if (rule.kind == FaultKind::Endless) out["bytes_per_second"] = rule.bytesPerSecond;
    if (rule.kind == FaultKind::Redirect) {
        out["status"] = rule.status;
        out["location"] = rule.location;
    }
    return out;
}

namespace {

// The real reply, then runs of separators, commas and percent escapes up to 4 MiB: every
// item-cutting and decoding step of a reader has work to do.
std::string hugeBody(const std::string& realBody) {
    static const char filler[] = "%20%2520%25 , ,,\t\r\n   %3D=%2C,%22 ";
    std::string body = realBody + "\n";
    // The loop grows the body until it reaches at least 4 MiB (4 << 20 bytes), so the result can
    // pass that size by less than one filler.
    while (body.size() < (4u << 20))
        body += filler;
    return body;
}

} // namespace

std::string malformedBody(const FaultRule& rule, const std::string& realBody) {
    // An explicit body wins over the variant. For truncated, a reply with no newline gives npos,
    // and substr returns the whole reply.
    if (rule.body) return *rule.body;
    if (rule.variant == "empty") return "";
    if (rule.variant == "truncated") return realBody.substr(0, realBody.find('\n'));
    if (rule.variant == "huge") return hugeBody(realBody);
    // Binary bytes, a quote that never closes and an item without "=".
    static const char garbage[] = "wl_ssid=\"unterminated \x01\xff\xfe\x00 garbage";
    // sizeof - 1 drops only the final NUL and keeps the embedded zero byte and everything after
    // it.
    return std::string(garbage, sizeof garbage - 1);
}

void Faults::add(const FaultRule& rule) {
    std::lock_guard<std::mutex> guard(lock_);
    rules_.push_back(rule);
}

void Faults::clear() {
    std::lock_guard<std::mutex> guard(lock_);
    rules_.clear();
}

nlohmann::json Faults::describe() const {
    std::lock_guard<std::mutex> guard(lock_);
    nlohmann::json out = nlohmann::json::array();
    for (const FaultRule& rule : rules_)
        out.push_back(faultToJson(rule));
    return out;
}

std::optional<FaultRule> Faults::take(const std::string& path, const std::string& action) {
    std::lock_guard<std::mutex> guard(lock_);
    // Rules are tried in the order they were added, and an empty path or action matches anything.
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if ((!rule->path.empty() && rule->path != path) ||
            (!rule->action.empty() && rule->action != action))
            continue;
        // The copy is taken before erase invalidates rule, and the function returns right after. A
        // rule with count -1 is never decremented, and one reaching 0 is removed.
        FaultRule hit = *rule;
        if (rule->remaining > 0 && --rule->remaining == 0) rules_.erase(rule);
        return hit;
    }
    return std::nullopt;
}

} // namespace routersim
