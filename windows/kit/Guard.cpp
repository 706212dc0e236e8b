/*
 * Holds one process-wide reporter for escaped exceptions and turns the exception being handled
 * into a single line naming where it was caught; with no reporter set, the line goes to standard
 * error.
 */
#include "kit/Guard.h"

#include <cstdio>

namespace kit {

namespace {
std::function<void(const std::string&)>& reporter() {
    // A function-local static, built on first use, so it exists before any reporter is set.
    static std::function<void(const std::string&)> instance;
    return instance;
}
} // namespace

void setUnhandledExceptionReporter(std::function<void(const std::string&)> report) {
    reporter() = std::move(report);
}

void reportUnhandled(const char* where) {
    std::string what;
    try {
        // Rethrows the current exception so the catch clauses can sort it by type; outside a catch
        // block this would call std::terminate.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "an exception of unknown type";
    }
    const std::string line = std::string("Unhandled exception in ") + where + ": " + what;
    if (reporter())
        reporter()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace kit
