// linkdesk-cli: a scriptable client of the router's command protocol, on the utility's own
// channel.
#include "Commands.h"
#include "FirmwareCommands.h"
#include "Options.h"
#include "Outcome.h"
#include "SectionFields.h"
#include "Usage.h"
#include "channel/Channel.h"
#include "channel/SiteSurveyPolling.h"
#include "platform/Threads.h"
#include "platform/http/SystemHttp.h"
#include "shell/Base64.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef LINKDESK_CLI_VERSION
#define LINKDESK_CLI_VERSION "0"
#endif

namespace {

// The command line has no windows, timers or adapters: the router is where --router says. A
// one-shot run is over once a request could not be delivered, so it closes at once instead of
// sitting through the channel's cool-down; a run that waits for a restarting router keeps trying.
class CliHost : public channel::ChannelHost, public channel::SurveyPollingHost {
  public:
    CliHost(std::string router, const ExchangeWatch& watch)
        : router_(std::move(router)), watch_(watch) {}
    bool closing() const override { return !keepTrying && watch_.unreachable(); }
    std::string currentDHCPServer() const override { return router_; }
    channel::PausedTimers pauseTimers() override { return {}; }
    void resumeTimers(const channel::PausedTimers&) override {}
    void startPollTimer() override {}
    void stopPollTimer() override {}
    void clearScanRunning() override {}
    void hideScanLabels() override {}

    bool keepTrying = false;

  private:
    std::string router_;
    const ExchangeWatch& watch_;
};

constexpr uint32_t kPollIntervalMs = 1000;

class Run {
  public:
    explicit Run(const Options& options)
        : options_(options), host_(options.router, watch_), channel_(host_, setup()) {}

    int scan() {
        channel::SiteSurveyPolling polling(channel_, host_);
        if (!polling.start()) return fail(watch_.failure("site_survey", hadToken()));
        while (polling.polling()) {
            platform::sleepMs(kPollIntervalMs);
            polling.tick();
        }
        if (!polling.resultsRead()) return fail(watch_.failure("get_site_survey", hadToken()));
        print(Section::Survey);
        return kSuccess;
    }

    // Opens the session the options give; kSuccess when there is one.
    int logIn() {
        if (options_.token) channel_.setSessionToken(*options_.token);
        if (!options_.code) return kSuccess;
        if (!channel_.sendCommand_SupervisorCode(Base64Encode(*options_.code, true)))
            return fail(watch_.failure("login", false));
        if (channel_.sessionToken().empty())
            return fail(kWrongCode, "login refused: wrong supervisor code");
        return kSuccess;
    }

    std::string token() const { return channel_.sessionToken(); }

    int firmware(bool upload) {
        FirmwareRun run{options_, platform::systemHttpClients(), [this] { return routerVersion(); },
                        [this] { return versionAfterRestart(); },
                        [this](const std::string& line) {
                            if (options_.verbose) std::fprintf(stderr, "%s\n", line.c_str());
                        }};
        return upload ? FirmwareUpload(run) : FirmwareCheck(run);
    }

    // A write starts from the section as the router reported it, whole, so that it changes only
    // the keys given; what could not be read is never written back.
    int send(const CliCommand& command) {
        channel::DeviceState values;
        if (command.readFirst) {
            const CliCommand* read = FindCommand(command.readFirst);
            if (!read->send(channel_, values)) {
                const Failure failure = failureOf(*read);
                return fail(failure.status, failure.reason + "; nothing was sent");
            }
            values = channel_.snapshot();
            // get_macclone reports one address, the router's own when nothing is cloned: no
            // clone list to keep.
            values.macClone.macs = {};
        }
        std::string error;
        std::vector<std::string> keys;
        for (const auto& [key, value] : options_.settings) {
            keys.push_back(key);
            if (error.empty() && !ApplySetting(command.writes, values, key, value, error))
                error = key + ": " + error;
        }
        if (error.empty()) CheckWrite(command.writes, values, keys, error);
        if (!error.empty()) return fail(kUsage, error);
        if (!command.send(channel_, values)) return fail(failureOf(command));
        if (command.reads != Section::None) print(command.reads);
        return kSuccess;
    }

  private:
    std::optional<std::string> routerVersion() {
        if (!channel_.sendCommand_Version()) return std::nullopt;
        return channel_.snapshot().versions.firmver;
    }
    // The restart ended every session: the router counts as back once the code opens a new one.
    // It does not answer while it restarts, which does not end the run.
    std::optional<std::string> versionAfterRestart() {
        host_.keepTrying = true;
        if (!channel_.sendCommand_SupervisorCode(Base64Encode(*options_.code, true)) ||
            channel_.sessionToken().empty())
            return std::nullopt;
        return routerVersion();
    }

    channel::ChannelSetup setup() {
        channel::ChannelSetup s;
        s.routerHost = options_.router;
        s.httpClients = platform::systemHttpClients();
        s.log = [this](const std::string& line) {
            watch_.see(line);
            if (options_.verbose) std::fprintf(stderr, "%s\n", line.c_str());
        };
        return s;
    }
    bool hadToken() const { return options_.token.has_value(); }
    Failure failureOf(const CliCommand& command) const {
        return watch_.failure(command.action, hadToken());
    }
    void print(Section section) {
        std::printf("%s\n", SectionJson(section, channel_.snapshot()).c_str());
    }

    const Options& options_;
    ExchangeWatch watch_;
    CliHost host_;
    channel::Channel channel_;
};

// Pairs are checked before anything is sent: a typing error never reaches the router.
bool checkSettings(const Options& options, Section writes, std::string& error) {
    if (writes == Section::None && !options.settings.empty()) {
        error = options.command + " takes no KEY=VALUE";
        return false;
    }
    channel::DeviceState scratch;
    for (const auto& [key, value] : options.settings) {
        if (!ApplySetting(writes, scratch, key, value, error)) {
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

int run(const Options& options) {
    const bool login = options.command == "login";
    const bool scan = options.command == "scan";
    const bool check = options.command == "firmware-check";
    const bool upload = options.command == "firmware-upload";
    const CliCommand* command = FindCommand(options.command);
    if (!login && !scan && !check && !upload && !command)
        return fail(kUsage, "unknown command " + options.command);
    if (upload && !options.code)
        return fail(kUsage, "firmware-upload needs the supervisor code (--code-file, "
                            "$LINKDESK_CODE or --code): the router is back only once it "
                            "takes the code again");
    if (login && !options.code)
        return fail(kUsage, "login needs the supervisor code (--code-file, $LINKDESK_CODE or "
                            "--code)");
    std::string error;
    if (!checkSettings(options, command ? command->writes : Section::None, error))
        return fail(kUsage, error);
    if (!options.code && !options.token)
        return fail(kNoSession, "not logged in: give a token (--token-file, $LINKDESK_TOKEN) or "
                                "the supervisor code");

    Run session(options);
    if (const int status = session.logIn(); status != kSuccess) return status;
    if (login) {
        std::printf("%s\n", session.token().c_str());
        return kSuccess;
    }
    if (check || upload) return session.firmware(upload);
    return scan ? session.scan() : session.send(*command);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!ParseOptions(
            args, [](const char* name) -> const char* { return std::getenv(name); }, options,
            error)) {
        fail(kUsage, error);
        std::fprintf(stderr, "%s\n", UsageLine().c_str());
        return kUsage;
    }
    if (options.help) {
        std::printf("%s", HelpText().c_str());
        return kSuccess;
    }
    if (options.version) {
        std::printf("linkdesk-cli %s\n", LINKDESK_CLI_VERSION);
        return kSuccess;
    }
    return run(options);
}
