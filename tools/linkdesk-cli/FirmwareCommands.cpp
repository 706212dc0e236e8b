/*
 * Runs the firmware engine for the two firmware commands. Each command reads the router's version
 * through the FirmwareRun callbacks and passes a host object to the engine, which records what the
 * engine reports. Each command then prints one JSON object on standard output, while log lines,
 * progress and findings go to standard error. After a delivered upload, FirmwareUpload polls the
 * restarting router on the plan's timer through UpdateCompletion and a RestartedRouter, until the
 * state leaves Waiting. The exit status comes from Outcome's codes.
 */
#include "FirmwareCommands.h"

#include "JsonWriter.h"
#include "Outcome.h"
#include "firmware/FirmwareCheck.h"
#include "firmware/FirmwareUpload.h"
#include "firmware/UpdateCompletion.h"
#include "platform/LocalFile.h"
#include "platform/Threads.h"
#include "ui/texts/MessageCatalogue.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The catalogue is built once, on the first call. A key the catalogue does not know gives empty
// text rather than failing.
std::string englishText(const std::string& key) {
    static const ui::MessageCatalogue catalogue;
    const auto id = ui::MessageCatalogue::find(key);
    return id ? catalogue.text(*id) : "";
}

// Prints one line: outcome, text, and then the extra fields in the order given.
void printOutcome(const std::string& key,
                  const std::vector<std::pair<std::string, std::string>>& fields = {}) {
    JsonWriter json;
    json.beginObject();
    json.text("outcome", key);
    json.text("text", englishText(key));
    for (const auto& [field, value] : fields)
        json.text(field, value);
    json.endObject();
    std::printf("%s\n", json.str().c_str());
}

class CliCheckHost : public firmware::CheckHost {
  public:
    explicit CliCheckHost(const FirmwareRun& run) : run_(run) {}
    // Returns false, so the engine is never asked to stop early from here.
    bool closing() const override { return false; }
    void log(const std::string& line) override { run_.log(line); }
    // Keeps the key of the last ending reported. It stays empty if the engine never reports one.
    void checkEnded(const std::string& key) override { ended = key; }
    void newerFirmwareFound(const std::string& model, const std::string& version) override {
        std::fprintf(stderr, "found %s %s\n", model.c_str(), version.c_str());
    }
    std::string ended;

  private:
    const FirmwareRun& run_;
};

class CliUploadHost : public firmware::UploadHost {
  public:
    explicit CliUploadHost(const FirmwareRun& run) : run_(run) {}
    bool closing() const override { return false; }
    void log(const std::string& line) override { run_.log(line); }
    void imageRefused(const std::string& key) override { refused = key; }
    void uploadStarting(const firmware::UploadPlan& p) override { plan = p; }
    // One line per piece the connection took, on standard error.
    void uploadProgress(uint64_t sent, uint64_t total) override {
        std::fprintf(stderr, "progress %llu/%llu\n", static_cast<unsigned long long>(sent),
                     static_cast<unsigned long long>(total));
    }
    void uploadFailed(const std::string& error) override { failure = error; }
    void uploadDelivered(const std::string&) override {}

    std::string refused;
    std::string failure;
    firmware::UploadPlan plan;

  private:
    const FirmwareRun& run_;
};

// Asks the restarting router for its version and remembers what it last saw.
class RestartedRouter : public firmware::RouterPresence {
  public:
    RestartedRouter(const FirmwareRun& run, std::string imageVersion)
        : run_(run), imageVersion_(std::move(imageVersion)) {}
    // Called by UpdateCompletion on each look. seen is rewritten every time, and the result is
    // true only when the router's version equals the image's version.
    bool routerReturned() override {
        const auto version = run_.versionAfterRestart();
        seen = version ? "the router answered with firmware " + *version
                       : "the router did not answer with its version";
        return version && *version == imageVersion_;
    }
    std::string seen;

  private:
    const FirmwareRun& run_;
    std::string imageVersion_;
};

} // namespace

int FirmwareCheck(const FirmwareRun& run) {
    const auto current = run.routerVersion();
    if (!current) return fail(kRefused, "get_version failed: the router's version is unknown");
    firmware::CheckSetup setup;
    if (run.options.downloadServer) setup.server = *run.options.downloadServer;
    setup.localFolder = platform::temporaryFolder();
    setup.model = firmware::kRouterModel;
    setup.currentVersion = *current;
    CliCheckHost host(run);
    const firmware::CheckResult result = firmware::runFirmwareCheck(setup, run.clients, host);
    // A downloaded image is the success case and reports the image path.
    if (result.imageReady) {
        printOutcome("Check_Msg2", {{"image", result.imagePath}});
        return kSuccess;
    }
    printOutcome(host.ended);
    // Only the Check_Error2 ending is a failure; any other key, including an empty one, exits with
    // 0.
    return host.ended == "Check_Error2" ? kRefused : kSuccess;
}

int FirmwareUpload(const FirmwareRun& run) {
    const auto current = run.routerVersion();
    if (!current) return fail(kRefused, "get_version failed: the router's version is unknown");
    firmware::UploadSetup setup;
    setup.routerHost = run.options.router;
    setup.model = firmware::kRouterModel;
    setup.firmwareLabel = *current;
    CliUploadHost host(run);
    if (!firmware::uploadFirmware(setup, run.options.file, run.clients, host)) {
        // A refused image is treated as a usage problem (status 2). Any other failed upload
        // reports the engine's error with status 1.
        if (!host.refused.empty()) {
            printOutcome(host.refused);
            return kUsage;
        }
        printOutcome("Mesg_UpgradeFW1", {{"error", host.failure}});
        return kRefused;
    }
    // The router restarts now: it is asked on every tick of the notice's timer, through the
    // time the image allows, however long each look takes.
    RestartedRouter router(run, host.plan.imageVersion);
    firmware::UpdateCompletion completion(router);
    // Ticks are counted against a fixed start, so slow looks do not stretch the wait. Worked
    // example with tickMs 1000: at 300 ms it sleeps 700 ms and ticks once. If that look takes 2500
    // ms, it skips the sleep at 3505 ms and calls tick(2) to catch up. The unsigned subtraction
    // stays right across a wrap of the tick counter.
    const uint32_t start = platform::realTickCount();
    uint32_t counted = 0;
    firmware::UpdateState state = firmware::UpdateState::Waiting;
    while (state == firmware::UpdateState::Waiting) {
        const uint32_t elapsed = platform::realTickCount() - start;
        const uint32_t next = (counted + 1) * host.plan.tickMs;
        if (next > elapsed) platform::sleepMs(next - elapsed);
        const uint32_t due = (platform::realTickCount() - start) / host.plan.tickMs - counted;
        counted += due;
        state = completion.tick(static_cast<int>(due));
    }
    printOutcome(completion.catalogueKey(),
                 {{"version", host.plan.imageVersion}, {"seen", router.seen}});
    // Only Complete exits with success. Any other final state exits with kRefused after its
    // outcome is printed.
    return completion.state() == firmware::UpdateState::Complete ? kSuccess : kRefused;
}
