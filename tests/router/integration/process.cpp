/*
 * Starts test programs in a forked child, which applies the Launch settings in a fixed order
 * (namespace, environment, folder, output) and then execs. The parent waits for them by polling
 * with a time limit. The child exits 126 when setup fails and 127 when exec fails.
 */
#include "process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {
void pause_briefly() {
    timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
}

[[noreturn]] void become(const Launch& launch) {
    if (launch.netns_of) {
        std::string path = "/proc/" + std::to_string(launch.netns_of) + "/ns/net";
        int ns = open(path.c_str(), O_RDONLY);
        if (ns < 0 || setns(ns, CLONE_NEWNET) < 0) _exit(126);
        close(ns);
    }
    for (const auto& [name, value] : launch.env)
        setenv(name.c_str(), value.c_str(), 1);
    // chdir runs before the output file is opened, so a relative output path is resolved from the
    // new folder.
    if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) < 0) _exit(126);
    if (!launch.output.empty()) {
        int out = open(launch.output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out < 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        close(out);
    }
    std::vector<char*> argv;
    for (const std::string& argument : launch.argv)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}
} // namespace

pid_t spawn(const Launch& launch) {
    pid_t child = fork();
    if (child == 0) become(launch);
    return child;
}

int wait_exit(pid_t pid, int timeout_ms) {
    int status = 0;
    // The limit counts 20 ms steps, not clock time, so 30000 ms allows 1501 polls.
    for (int waited = 0; waited <= timeout_ms; waited += 20) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        pause_briefly();
    }
    // On timeout the child is killed and then reaped, so it leaves no zombie.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

int run(const Launch& launch, int timeout_ms) {
    pid_t child = spawn(launch);
    return child < 0 ? -1 : wait_exit(child, timeout_ms);
}

int run_command(const std::vector<std::string>& argv) {
    Launch launch;
    launch.argv = argv;
    return run(launch);
}

bool eventually(const std::function<bool()>& condition, int timeout_ms) {
    for (int waited = 0; waited <= timeout_ms; waited += 20) {
        if (condition()) return true;
        pause_briefly();
    }
    return condition();
}

bool on_path(const std::string& program) {
    // The name is passed as $0, so it reaches command -v as one word and is never parsed as shell
    // code.
    return run_command({"sh", "-c", "command -v \"$0\" >/dev/null", program}) == 0;
}
