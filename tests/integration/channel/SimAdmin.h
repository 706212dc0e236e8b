/*
 * Drives routersim's admin endpoint from the tests through a cpp-httplib client, and every request
 * it sends carries the simulator's admin token. Faults, state patches and clock steps are posted
 * as JSON, and their results are ignored. State and the request log are read back as JSON, as an
 * empty object or array when the request fails. bytes turns the log's text back into raw bytes.
 */
#pragma once
// The parts of routersim's admin endpoint the channel tests use.
#include "support/RouterSimProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>

class SimAdmin {
  public:
    // The token goes into the default headers, so each call below is authenticated without passing
    // it again.
    explicit SimAdmin(const RouterSimProcess& sim) : client_(sim.host(), sim.port()) {
        client_.set_default_headers({{kAdminTokenHeader, sim.adminToken()}});
    }

    void fault(const nlohmann::json& rule) { post("/admin/fault", rule); }
    nlohmann::json state() {
        const auto result = client_.Get("/admin/state");
        // A failed request yields an empty object instead of a null result being dereferenced.
        return result ? nlohmann::json::parse(result->body) : nlohmann::json::object();
    }
    // A JSON merge patch over the simulator's state.
    void setState(const nlohmann::json& patch) { post("/admin/state", patch); }
    void advanceClock(int seconds) { post("/admin/clock", {{"advance_seconds", seconds}}); }
    nlohmann::json requests() {
        const auto result = client_.Get("/admin/requests");
        return result ? nlohmann::json::parse(result->body) : nlohmann::json::array();
    }
    void clearRequests() { client_.Delete("/admin/requests"); }
    // The request log keeps one character per byte; this gives the bytes back.
    static std::string bytes(const nlohmann::json& text) {
        const std::string utf8 = text.get<std::string>();
        std::string out;
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            // Bytes under 0x80, and a lone last byte, are copied unchanged; anything else is read
            // as a two-byte sequence. For example, C3 A9 gives ((0xC3 & 0x1F) << 6) | (0xA9 &
            // 0x3F) = 0xC0 | 0x29 = 0xE9.
            if (lead < 0x80 || i + 1 >= utf8.size()) {
                out += static_cast<char>(lead);
            } else {
                out += static_cast<char>(((lead & 0x1F) << 6) | (utf8[++i] & 0x3F));
            }
        }
        return out;
    }

  private:
    void post(const std::string& path, const nlohmann::json& body) {
        client_.Post(path, body.dump(), "application/json");
    }
    httplib::Client client_;
};
