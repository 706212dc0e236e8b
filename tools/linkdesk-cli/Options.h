#pragma once
// The command line and the environment, read into one request: where the router is, how to log
// in, and the command with its KEY=VALUE pairs.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options {
    std::string router;
    std::optional<std::string> downloadServer; // the firmware download server, host[:port]
    std::string file;                          // the image of firmware-upload
    std::optional<std::string> code;           // the supervisor code
    std::optional<std::string> token;          // "norvane_token=VALUE", however it was given
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::string command;
    std::vector<std::pair<std::string, std::string>> settings;
};

// Reads the value of a variable; nullptr when it is not set.
using Environment = const char* (*)(const char* name);

// Options may come anywhere; "--" ends them. A code or token given on the command line (as a
// value or a file) wins over LINKDESK_CODE and LINKDESK_TOKEN. False with the reason when the
// arguments do not make a request.
bool ParseOptions(const std::vector<std::string>& args, Environment environment, Options& options,
                  std::string& error);
