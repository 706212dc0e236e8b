#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// How to start a program for a test.
struct Launch {
    std::vector<std::string> argv;
    std::vector<std::pair<std::string, std::string>> env; // added to the test's environment
    std::string cwd;
    std::string output; // standard output and error go here when set
    pid_t netns_of = 0; // run in the network namespace of this process when set
};

pid_t spawn(const Launch& launch);
// The exit status, or -1 when the program did not exit normally within the time (it is then
// killed).
int wait_exit(pid_t pid, int timeout_ms);
int run(const Launch& launch, int timeout_ms = 30000);
// Runs a command as it is, with the test's own environment.
int run_command(const std::vector<std::string>& argv);
// Polls until the condition holds or the time is up.
bool eventually(const std::function<bool()>& condition, int timeout_ms = 5000);
bool on_path(const std::string& program);
