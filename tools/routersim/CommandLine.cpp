/*
 * Reads routersim's arguments as option and value pairs into a CommandLine. --listen is required,
 * and splitListen breaks it into host and port. Any unusable argument returns nullopt with the
 * reason in error. A repeated option keeps its last value.
 */
#include "CommandLine.h"

#include <cstring>

namespace routersim {
namespace {

// "127.0.0.1:8080", "localhost:0" or "[::1]:8080".
bool splitListen(const std::string& text, CommandLine& line) {
    // rfind takes the last colon, so "[::1]:8080" splits before the port and the brackets are then
    // removed, giving host "::1".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string port = text.substr(colon + 1);
    // Five digits at most keeps stoi from overflowing. A value such as 99999 passes here and fails
    // the 65535 check.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    line.port = std::stoi(port);
    line.host = host;
    return line.port <= 65535;
}

} // namespace

const char* usageText() {
    return "usage: routersim --listen ADDR:PORT [--state FILE.json] [--log FILE]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine line;
    bool listenGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // Every option takes a value, so a trailing option with nothing after it fails here,
        // before its name is checked.
        if (i + 1 >= argc) {
            error = std::string("missing value after ") + option;
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (std::strcmp(option, "--listen") == 0) {
            if (!splitListen(value, line)) {
                error = "--listen needs ADDR:PORT, got " + value;
                return std::nullopt;
            }
            listenGiven = true;
        } else if (std::strcmp(option, "--state") == 0) {
            line.stateFile = value;
        } else if (std::strcmp(option, "--log") == 0) {
            line.logFile = value;
        } else {
            error = std::string("unknown option ") + option;
            return std::nullopt;
        }
    }
    if (!listenGiven) {
        error = "--listen is required";
        return std::nullopt;
    }
    return line;
}

} // namespace routersim
