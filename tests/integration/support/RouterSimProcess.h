#pragma once
// Runs the routersim binary on a free loopback port for one test and kills it on destruction.
//
//   RouterSimProcess sim;                       // default router
//   RouterSimProcess sim({stateFile, logFile}); // with a state file and a request log file
//   client(sim.host(), sim.port()) ... sim.baseUrl() ... sim.adminUrl() + "/state"
//   admin requests carry {kAdminTokenHeader, sim.adminToken()}
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The header that carries the admin token routersim prints at start.
inline constexpr char kAdminTokenHeader[] = "X-Routersim-Token";

class RouterSimProcess {
  public:
    struct Options {
        std::string stateFile; // --state, when not empty
        std::string logFile;   // --log, when not empty
        // Extra environment variables for the process, e.g. {"ROUTERSIM_SUPERVISOR_CODE",
        // "87654321"}.
        std::vector<std::pair<std::string, std::string>> environment;
        std::string listen; // --listen ADDR:PORT; empty: a free loopback port
    };

    // Throws std::runtime_error when routersim does not start or prints no ready line in time.
    explicit RouterSimProcess(const Options& options = Options());
    ~RouterSimProcess();
    RouterSimProcess(const RouterSimProcess&) = delete;
    RouterSimProcess& operator=(const RouterSimProcess&) = delete;

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT": the router endpoints and the download server's folders.
    const std::string& baseUrl() const { return baseUrl_; }
    // baseUrl() + "/admin": state, faults, request log and clock.
    std::string adminUrl() const { return baseUrl_ + "/admin"; }
    const std::string& adminToken() const { return adminToken_; }
    pid_t pid() const { return pid_; }

  private:
    std::string readReadyLine();
    void stop();

    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    std::string host_;
    int port_ = 0;
    std::string baseUrl_;
    std::string adminToken_;
};
