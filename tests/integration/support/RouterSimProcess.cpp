/*
 * Starts the routersim binary with posix_spawn, its stdout redirected into a pipe, and reads two
 * lines from that pipe before the constructor returns: first the admin token line, then the ready
 * line with the base URL, from which host and port are cut. Each line must arrive within its own
 * ten-second window, or the constructor stops the process and throws. stop serves both the failing
 * constructor and the destructor; it resets the pid and descriptor to -1, so a second call does
 * nothing.
 */
#include "RouterSimProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

const int kReadyTimeoutMs = 10000;
const int kStopGraceMs = 2000;
const char kTokenPrefix[] = "routersim admin token ";
const char kReadyPrefix[] = "routersim ready ";

std::vector<std::string>
environmentWith(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        // The name is compared with its "=" attached, so an extra FOO does not also drop an
        // inherited FOOBAR=...; e.g. with extra {"PATH","/x"} the inherited PATH=/bin is dropped
        // and PATH=/x is appended at the end.
        for (const auto& variable : extra)
            replaced = replaced || std::strncmp(*entry, (variable.first + "=").c_str(),
                                                variable.first.size() + 1) == 0;
        if (!replaced) entries.emplace_back(*entry);
    }
    for (const auto& variable : extra)
        entries.push_back(variable.first + "=" + variable.second);
    return entries;
}

// The pointers point into the strings' own buffers, so texts must outlive every use of the result
// and must not be resized meanwhile; the trailing nullptr ends the array as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

RouterSimProcess::RouterSimProcess(const Options& options) {
    std::vector<std::string> arguments{ROUTERSIM_PATH, "--listen",
                                       options.listen.empty() ? "127.0.0.1:0" : options.listen};
    if (!options.stateFile.empty())
        arguments.insert(arguments.end(), {"--state", options.stateFile});
    if (!options.logFile.empty()) arguments.insert(arguments.end(), {"--log", options.logFile});
    std::vector<std::string> environment = environmentWith(options.environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    int pipeFds[2];
    // Both ends are close-on-exec, but dup2 onto stdout in the child makes a copy without that
    // flag, so the child keeps only its stdout. The parent closes its write end below, so a read
    // returns 0 once the child has exited.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    stdoutFd_ = pipeFds[0];
    if (spawned != 0) {
        pid_ = -1;
        close(stdoutFd_);
        throw std::runtime_error(std::string("cannot start routersim: ") + std::strerror(spawned));
    }
    try {
        const std::string tokenLine = readReadyLine();
        if (tokenLine.rfind(kTokenPrefix, 0) != 0)
            throw std::runtime_error("unexpected routersim output: " + tokenLine);
        adminToken_ = tokenLine.substr(sizeof kTokenPrefix - 1);
        const std::string line = readReadyLine();
        if (line.rfind(kReadyPrefix, 0) != 0)
            throw std::runtime_error("unexpected routersim output: " + line);
        baseUrl_ = line.substr(sizeof kReadyPrefix - 1);
        const size_t colon = baseUrl_.rfind(':');
        host_ = baseUrl_.substr(7, colon - 7);
        port_ = std::stoi(baseUrl_.substr(colon + 1));
    } catch (...) {
        // The child is stopped before rethrowing because the destructor does not run for a
        // constructor that throws.
        stop();
        throw;
    }
}

RouterSimProcess::~RouterSimProcess() {
    stop();
}

std::string RouterSimProcess::readReadyLine() {
    std::string line;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd ready{stdoutFd_, POLLIN, 0};
        // The time left is recomputed before each byte, so the whole line shares one deadline.
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            throw std::runtime_error("routersim printed no ready line in time");
        char c = 0;
        // One byte at a time, so nothing after the newline is taken from the pipe; the returned
        // line leaves out the newline.
        const ssize_t got = read(stdoutFd_, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("routersim ended before it was ready: " + line);
        if (c == '\n') return line;
        line += c;
    }
}

void RouterSimProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopGraceMs);
        // Polls every 5 ms for up to two seconds after SIGTERM, then sends SIGKILL and waits
        // without a limit.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
    }
    if (stdoutFd_ >= 0) {
        close(stdoutFd_);
        stdoutFd_ = -1;
    }
}
