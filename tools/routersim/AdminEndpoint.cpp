/*
 * Registers the /admin/ routes on the httplib server, and every route answers with indented JSON.
 * Reads and changes of the state and the clock hold core.lock, while the fault and log routes call
 * core.faults and core.log without it. Request bodies go through withBody, so a parse error or any
 * thrown exception becomes a 400 {"error": ...} reply. The handlers capture core by reference, so
 * it must outlive the server.
 */
#include "AdminEndpoint.h"

#include <stdexcept>

namespace routersim {
namespace {

const char kJson[] = "application/json";

void reply(httplib::Response& res, const nlohmann::json& document) {
    res.set_content(document.dump(2) + "\n", kJson);
}

void replyError(httplib::Response& res, const std::string& message) {
    res.status = 400;
    reply(res, {{"error", message}});
}

// Runs a change described by the request body; any parse or validation error becomes a 400.
template <typename Change>
void withBody(const httplib::Request& req, httplib::Response& res, Change change) {
    try {
        // An empty body is treated as {}. For the state route that is a merge patch that changes
        // nothing.
        change(nlohmann::json::parse(req.body.empty() ? "{}" : req.body));
    } catch (const std::exception& error) {
        replyError(res, error.what());
    }
}

} // namespace

void installAdminRoutes(httplib::Server& server, SimCore& core) {
    server.Get("/admin/state", [&core](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> guard(core.lock);
        reply(res, stateToJson(core.state));
    });
    // The body is a JSON merge patch over the current state; reset_default still restores the
    // router as it started.
    server.Post("/admin/state", [&core](const httplib::Request& req, httplib::Response& res) {
        withBody(req, res, [&](const nlohmann::json& patch) {
            std::lock_guard<std::mutex> guard(core.lock);
            // The state goes through JSON so that merge_patch can change single fields. core.state
            // is assigned only after stateFromJson succeeds, so a rejected patch leaves it as it
            // was.
            nlohmann::json merged = stateToJson(core.state);
            merged.merge_patch(patch);
            SimState next = stateFromJson(merged);
            // The factory copy is carried over, so a patch can never change what reset_default
            // restores.
            next.factory = core.state.factory;
            core.state = next;
            reply(res, stateToJson(core.state));
        });
    });
    server.Get("/admin/faults", [&core](const httplib::Request&, httplib::Response& res) {
        reply(res, core.faults.describe());
    });
    server.Post("/admin/fault", [&core](const httplib::Request& req, httplib::Response& res) {
        withBody(req, res, [&](const nlohmann::json& rule) {
            core.faults.add(faultFromJson(rule));
            reply(res, core.faults.describe());
        });
    });
    server.Delete("/admin/faults", [&core](const httplib::Request&, httplib::Response& res) {
        core.faults.clear();
        reply(res, core.faults.describe());
    });
    server.Get("/admin/requests", [&core](const httplib::Request&, httplib::Response& res) {
        reply(res, core.log.list());
    });
    server.Delete("/admin/requests", [&core](const httplib::Request&, httplib::Response& res) {
        core.log.clear();
        reply(res, nlohmann::json::array());
    });
    server.Post("/admin/clock", [&core](const httplib::Request& req, httplib::Response& res) {
        withBody(req, res, [&](const nlohmann::json& body) {
            // at() throws when the key is missing and get throws when the value is not a number,
            // and withBody reports both as 400. The negative check keeps the clock moving only
            // forward.
            const long long seconds = body.at("advance_seconds").get<long long>();
            if (seconds < 0) throw std::runtime_error("advance_seconds must not be negative");
            std::lock_guard<std::mutex> guard(core.lock);
            core.clockOffset += std::chrono::seconds(seconds);
            reply(res,
                  {{"offset_seconds",
                    std::chrono::duration_cast<std::chrono::seconds>(core.clockOffset).count()}});
        });
    });
}

} // namespace routersim
