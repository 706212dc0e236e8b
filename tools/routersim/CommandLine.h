#pragma once
// routersim --listen ADDR:PORT [--state FILE.json] [--log FILE]
#include <optional>
#include <string>

namespace routersim {

struct CommandLine {
    std::string host;
    int port = 0;
    std::string stateFile;
    std::string logFile;
};

// nullopt (with the reason in error) when the arguments are not usable.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);

const char* usageText();

} // namespace routersim
