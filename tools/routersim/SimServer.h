#pragma once
// The HTTP server: wires the router endpoints, the admin endpoint and the library's hooks.
#include "SimCore.h"

#include <httplib.h>

#include <string>

namespace routersim {

// The admin endpoint has no login: it answers loopback only, and only requests that carry the
// token routersim printed at start, which a web page in a local browser cannot know (nor send
// a header of its own without a preflight, which routersim never answers).
constexpr char kAdminTokenHeader[] = "X-Routersim-Token";

class SimServer {
  public:
    // Admin requests must carry adminToken in the kAdminTokenHeader header.
    SimServer(SimState state, const std::string& logPath, const std::string& adminToken);
    // The bound port (a free one for port 0), or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when the server could not run.
    bool run();
    void stop();

  private:
    void refuse(const httplib::Request& req, httplib::Response& res);
    int adminRefusal(const httplib::Request& req) const;

    SimCore core_;
    std::string adminToken_;
    httplib::Server http_;
};

} // namespace routersim
