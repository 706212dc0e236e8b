/*
 * Turns argv and the environment into one Options. Defaults for the router and download server are
 * read from the environment first, so the command line overrides them. One pass over the arguments
 * sets flags, takes values for value options from =VALUE or the next argument, and fills
 * positionals in turn: command, then the image file of firmware-upload, then KEY=VALUE pairs.
 * Credentials are gathered into Given and settled last by credentialsFrom: at most one may be
 * given, the environment fills the gap, the code must be 8 digits, and a token gets its key.
 */
#include "Options.h"

#include "channel/Channel.h"

#include <algorithm>
#include <fstream>

namespace {

const char kTokenKey[] = "norvane_token=";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    // Example: for "  abc \n", first is 2 and the last kept index is 4, so substr(2, 3) gives
    // "abc".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first line of the file, trimmed; false when it cannot be read.
bool firstLine(const std::string& path, std::string& line) {
    std::ifstream file(path);
    // Fails on an unreadable or empty file. Only the first line is used.
    if (!file || !std::getline(file, line)) return false;
    line = trimmed(line);
    return true;
}

// A bare token value gets its key, so that "abc" and "norvane_token=abc;" both work.
std::string tokenItem(const std::string& token) {
    // "abc" becomes "norvane_token=abc". Text that already contains the key anywhere is kept
    // unchanged.
    return token.find(kTokenKey) == std::string::npos ? kTokenKey + token : token;
}

// Credentials given on the command line, before they are checked.
struct Given {
    std::vector<std::string> names; // the options that gave one, for the error
    std::optional<std::string> code;
    std::optional<std::string> token;
};

bool isSupervisorCode(const std::string& code) {
    // Exactly 8 ASCII digits; "1234567" and "1234567a" both fail.
    return code.size() == 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool takeCredential(const std::string& name, const std::string& value, Given& given,
                    std::string& error) {
    std::string text = value;
    // For the file options, the value is a path and the credential is the file's first line.
    const bool fromFile = name == "--code-file" || name == "--token-file";
    if (fromFile && !firstLine(value, text)) {
        error = "cannot read " + name + " " + value;
        return false;
    }
    given.names.push_back(name);
    // Both --code and --code-file start with "--code"; only token options reach the else branch.
    if (name.compare(0, 6, "--code") == 0)
        given.code = trimmed(text);
    else
        given.token = trimmed(text);
    return true;
}

bool isValueOption(const std::string& name) {
    return name == "--router" || name == "--download-server" || name == "--code" ||
           name == "--code-file" || name == "--token" || name == "--token-file";
}

bool takePair(const std::string& arg, Options& options, std::string& error) {
    const size_t equals = arg.find('=');
    // A pair with nothing before '=' is rejected. The split is at the first '=', so the value may
    // be empty or contain more '='.
    if (equals == std::string::npos || equals == 0) {
        error = "expected KEY=VALUE, got " + arg;
        return false;
    }
    options.settings.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
    return true;
}

bool credentialsFrom(const Given& given, Environment environment, Options& options,
                     std::string& error) {
    // A second credential is rejected, even the same option given twice; the message names the
    // first two.
    if (given.names.size() > 1) {
        error = given.names[0] + " and " + given.names[1] + " exclude each other";
        return false;
    }
    options.code = given.code;
    options.token = given.token;
    // The environment is consulted only when the command line gave no credential.
    if (given.names.empty()) {
        const char* code = environment("LINKDESK_CODE");
        const char* token = environment("LINKDESK_TOKEN");
        // The code wins: it opens a session whenever it is right, while a token kept in the
        // environment may have expired long ago.
        if (code && *code)
            options.code = trimmed(code);
        else if (token && *token)
            options.token = trimmed(token);
    }
    // Catches an empty value, such as --code= or a blank first line in a file, before the format
    // checks.
    if ((options.code && options.code->empty()) || (options.token && options.token->empty())) {
        error = "the supervisor code or token is empty";
        return false;
    }
    if (options.code && !isSupervisorCode(*options.code)) {
        error = "the supervisor code is 8 digits";
        return false;
    }
    // Normalised only after the checks, so the key is never taken for the user's own text.
    if (options.token) options.token = tokenItem(*options.token);
    return true;
}

} // namespace

bool ParseOptions(const std::vector<std::string>& args, Environment environment, Options& options,
                  std::string& error) {
    const char* router = environment("LINKDESK_ROUTER");
    // Falls back to channel::kRouterHost when LINKDESK_ROUTER is unset or empty.
    options.router = router && *router ? router : channel::kRouterHost;
    if (const char* server = environment("LINKDESK_DOWNLOAD_SERVER"); server && *server)
        options.downloadServer = server;
    Given given;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--", even words that start with '-' are positional, and so is an empty argument.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            if (options.command.empty())
                options.command = arg;
            else if (options.command == "firmware-upload" && options.file.empty())
                options.file = arg;
            else if (!takePair(arg, options, error))
                return false;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            const size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            if (!isValueOption(name)) {
                error = "unknown option " + arg;
                return false;
            }
            std::string value;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even if it starts with '-'.
                value = args[++i];
            } else {
                error = name + " needs a value";
                return false;
            }
            if (name == "--router")
                options.router = value;
            else if (name == "--download-server")
                options.downloadServer = value;
            else if (!takeCredential(name, value, given, error))
                return false;
        }
    }
    // With help or version, the remaining checks, credentials included, are skipped.
    if (options.help || options.version) return true;
    if (options.router.empty()) {
        error = "--router needs a host";
        return false;
    }
    if (options.command.empty()) {
        error = "no command";
        return false;
    }
    if (options.command == "firmware-upload" && options.file.empty()) {
        error = "firmware-upload needs the image file";
        return false;
    }
    // Credentials are settled last, after every argument has been seen.
    return credentialsFrom(given, environment, options, error);
}
