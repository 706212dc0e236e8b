// linkdesk-cli: a scriptable client of the router's command protocol, on the utility's own
// channel.
#include "Commands.h"
#include "SectionFields.h"
#include "channel/Channel.h"
#include "channel/SiteSurveyPolling.h"
#include "platform/Threads.h"
#include "platform/http/SystemHttp.h"
#include "shell/Base64.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

enum ExitStatus { kSuccess = 0, kCommandFailed = 1, kUsage = 2, kLoginRefused = 3 };

const char* const kUsageText =
    "usage: linkdesk-cli [--router HOST[:PORT]] [--code CODE | --token TOKEN] [--verbose] "
    "COMMAND [KEY=VALUE ...]";

struct Options {
    std::string router = channel::kRouterHost;
    std::string code;
    std::string token;
    bool haveCode = false;
    bool haveToken = false;
    bool verbose = false;
    std::string command;
    std::vector<std::pair<std::string, std::string>> settings;
};

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "linkdesk-cli: %s\n", message.c_str());
    return status;
}

// False with the reason when the arguments do not make a command.
bool parseArguments(int argc, char** argv, Options& options, std::string& error) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.compare(0, 2, "--") != 0) break;
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg != "--router" && arg != "--code" && arg != "--token") {
            error = "unknown option " + arg;
            return false;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--router") {
            options.router = value;
        } else if (arg == "--code") {
            options.code = value;
            options.haveCode = true;
        } else {
            options.token = value;
            options.haveToken = true;
        }
    }
    if (options.haveCode && options.haveToken) {
        error = "--code and --token exclude each other";
        return false;
    }
    if (options.router.empty()) {
        error = "--router needs a host";
        return false;
    }
    if (i >= argc) {
        error = "no command";
        return false;
    }
    options.command = argv[i++];
    for (; i < argc; ++i) {
        const std::string pair = argv[i];
        const size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) {
            error = "expected KEY=VALUE, got " + pair;
            return false;
        }
        options.settings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return true;
}

// The command line has no windows, timers or adapters: the router is where --router says.
class CliHost : public channel::ChannelHost, public channel::SurveyPollingHost {
  public:
    explicit CliHost(std::string router) : router_(std::move(router)) {}
    bool closing() const override { return false; }
    std::string currentDHCPServer() const override { return router_; }
    channel::PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const channel::PausedTimers&) override {}
    void startPollTimer() override {}
    void stopPollTimer() override {}
    void clearScanRunning() override {}
    void hideScanLabels() override {}

  private:
    std::string router_;
};

constexpr uint32_t kPollIntervalMs = 1000;

int runScan(channel::Channel& channel, CliHost& host) {
    channel::SiteSurveyPolling polling(channel, host);
    if (!polling.start()) return fail(kCommandFailed, "site_survey failed");
    while (polling.polling()) {
        platform::sleepMs(kPollIntervalMs);
        polling.tick();
    }
    if (!polling.resultsRead()) return fail(kCommandFailed, "the scan gave no results");
    std::printf("%s\n", SectionJson(Section::Survey, channel.state()).c_str());
    return kSuccess;
}

int run(const Options& options) {
    const bool login = options.command == "login";
    const bool scan = options.command == "scan";
    const CliCommand* command = FindCommand(options.command);
    if (!login && !scan && !command) return fail(kUsage, "unknown command " + options.command);
    if (login && !options.haveCode) return fail(kUsage, "login needs --code");
    const Section writes = command ? command->writes : Section::None;
    if (writes == Section::None && !options.settings.empty())
        return fail(kUsage, options.command + " takes no KEY=VALUE");

    CliHost host(options.router);
    channel::ChannelSetup setup;
    setup.routerHost = options.router;
    setup.httpClients = platform::systemHttpClients();
    if (options.verbose)
        setup.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    channel::Channel channel(host, setup);

    for (const auto& [key, value] : options.settings) {
        std::string error;
        if (!ApplySetting(writes, channel.state(), key, value, error))
            return fail(kUsage, key + ": " + error);
    }

    if (options.haveToken) channel.setSessionToken(options.token);
    if (options.haveCode) {
        if (!channel.sendCommand_SupervisorCode(Base64Encode(options.code, true)))
            return fail(kCommandFailed, "login failed: the router did not answer");
        if (channel.sessionToken().empty())
            return fail(kLoginRefused, "login refused: wrong supervisor code");
    }
    if (login) {
        std::printf("%s\n", channel.sessionToken().c_str());
        return kSuccess;
    }
    if (scan) return runScan(channel, host);
    if (!command->send(channel)) return fail(kCommandFailed, options.command + " failed");
    if (command->reads != Section::None)
        std::printf("%s\n", SectionJson(command->reads, channel.state()).c_str());
    return kSuccess;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseArguments(argc, argv, options, error)) {
        fail(kUsage, error);
        std::fprintf(stderr, "%s\n", kUsageText);
        return kUsage;
    }
    return run(options);
}
