// routersim: answers the utility's HTTP protocol in the router's place.
#include "CommandLine.h"
#include "SimServer.h"
#include "SimState.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace routersim;

namespace {

SimState loadState(const std::string& path) {
    nlohmann::json document = nlohmann::json::object();
    if (!path.empty()) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read the state file " + path);
        document = nlohmann::json::parse(file);
    }
    SimState state = stateFromJson(document);
    // The environment wins over the file, so one run can change the code without a new file.
    if (const char* code = std::getenv("ROUTERSIM_SUPERVISOR_CODE")) {
        if (!*code) throw std::runtime_error("ROUTERSIM_SUPERVISOR_CODE is empty");
        state.settings.supervisor_code = code;
    }
    return state;
}

std::string urlHost(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = parseCommandLine(argc, argv, error);
    if (!line) {
        std::cerr << "routersim: " << error << "\n" << usageText();
        return 2;
    }
    // SIGTERM and SIGINT are taken by a thread of their own, which stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const std::string adminToken = randomToken();
        SimServer server(loadState(line->stateFile), line->logFile, adminToken);
        const int port = server.bind(line->host, line->port);
        if (port < 0) {
            std::cerr << "routersim: cannot listen on " << line->host << ":" << line->port << "\n";
            return 1;
        }
        std::thread([&server, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.stop();
        }).detach();
        // The token comes first: whoever waits for the ready line finds it there already.
        std::cout << "routersim admin token " << adminToken << "\n"
                  << "routersim ready http://" << urlHost(line->host) << ":" << port << std::endl;
        return server.run() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "routersim: " << failure.what() << "\n";
        return 2;
    }
}
