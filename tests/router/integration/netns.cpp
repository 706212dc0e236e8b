/*
 * Keeps a network namespace alive in a forked child that unshares it and then blocks on a pipe.
 * The child exits when the parent closes that pipe's write end. Commands and threads join the
 * namespace through /proc/<pid>/ns/net.
 */
#include "netns.h"

#include "process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

NetnsHolder::NetnsHolder() {
    int ready_pipe[2], release_pipe[2];
    if (pipe2(ready_pipe, O_CLOEXEC) < 0) return;
    if (pipe2(release_pipe, O_CLOEXEC) < 0) {
        close(ready_pipe[0]);
        close(ready_pipe[1]);
        return;
    }
    pid_t child = fork();
    if (child == 0) {
        close(ready_pipe[0]);
        close(release_pipe[1]);
        // The child reports over ready_pipe whether unshare worked, so the constructor waits until
        // the namespace exists.
        char state = unshare(CLONE_NEWNET) == 0 ? 'y' : 'n';
        if (write(ready_pipe[1], &state, 1) != 1) _exit(1);
        char byte;
        // read returns end of file only once the destructor closes release_ or the test process
        // dies.
        while (read(release_pipe[0], &byte, 1) > 0) {
        }
        _exit(0);
    }
    close(ready_pipe[1]);
    close(release_pipe[0]);
    char state = 'n';
    bool ok = child > 0 && read(ready_pipe[0], &state, 1) == 1 && state == 'y';
    close(ready_pipe[0]);
    release_ = release_pipe[1];
    pid_ = child;
    ready_ = ok;
    // A new namespace starts with lo down.
    if (ok) run({"ip", "link", "set", "lo", "up"});
}

NetnsHolder::~NetnsHolder() {
    if (release_ >= 0) close(release_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

int NetnsHolder::run(std::initializer_list<std::string> argv) const {
    Launch launch;
    launch.argv = argv;
    launch.netns_of = pid_;
    return ::run(launch);
}

InsideNetns::InsideNetns(const NetnsHolder& holder) {
    original_ = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    std::string path = "/proc/" + std::to_string(holder.pid()) + "/ns/net";
    int target = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (target >= 0) {
        // setns moves only the calling thread; if open or setns fails, the thread stays in its own
        // namespace.
        setns(target, CLONE_NEWNET);
        close(target);
    }
}

InsideNetns::~InsideNetns() {
    if (original_ < 0) return;
    setns(original_, CLONE_NEWNET);
    close(original_);
}

std::string netns_unavailable_reason() {
    if (geteuid() != 0) return "needs root";
    if (!on_path("ip")) return "needs ip (iproute2)";
    return "";
}

std::string unique_interface_name(char role) {
    static int counter = 0;
    // At most 2 + 6 + 1 + 2 = 11 characters; pid 1234567, role 'a' and counter 3 give rt234567a3.
    // Names repeat after 100 calls.
    return "rt" + std::to_string(getpid() % 1000000) + role + std::to_string(counter++ % 100);
}
