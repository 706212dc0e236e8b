#pragma once
// The HTTP server: wires the router endpoints, the admin endpoint and the library's hooks.
#include "SimCore.h"

#include <httplib.h>

#include <string>

namespace routersim {

class SimServer {
  public:
    SimServer(SimState state, const std::string& logPath);
    // The bound port (a free one for port 0), or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when the server could not run.
    bool run();
    void stop();

  private:
    void refuse(const httplib::Request& req, httplib::Response& res);

    SimCore core_;
    httplib::Server http_;
};

} // namespace routersim
