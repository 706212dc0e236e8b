/*
 * Runs programs with fork and execvp, optionally redirecting their output, and waits for their
 * exit status. run_program_output adds a pipe whose read end collects standard output, while
 * errors stay on the parent's standard error.
 */
#include "run_program.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t start(const char* const argv[], int output_fd, bool with_errors) {
    pid_t child = fork();
    // Both a fork failure (-1) and the parent return here; only the child goes on.
    if (child != 0) return child;
    if (output_fd >= 0) {
        dup2(output_fd, STDOUT_FILENO);
        if (with_errors) dup2(output_fd, STDERR_FILENO);
    }
    // execvp returns only on failure, and exit code 127 then reaches the parent as the status.
    execvp(argv[0], const_cast<char* const*>(argv));
    _exit(127);
}

int exit_status(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A child ended by a signal counts as -1, the same as a failed wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

int run_program(const char* const argv[], int output_fd) {
    pid_t child = start(argv, output_fd, true);
    return child < 0 ? -1 : exit_status(child);
}

int run_program_output(const char* const argv[], char* out, size_t size) {
    int pipe_fds[2];
    // dup2 gives the child's stdout copy no close-on-exec flag, so only the original pipe ends
    // close at exec.
    if (pipe2(pipe_fds, O_CLOEXEC) < 0) return -1;
    pid_t child = start(argv, pipe_fds[1], false);
    // The parent drops its write end so that read sees end of file once the child exits.
    close(pipe_fds[1]);
    size_t kept = 0;
    char rest[256];
    for (;;) {
        // Once out is full the rest is read and dropped, so that the program never blocks.
        bool full = kept + 1 >= size;
        ssize_t got = full ? read(pipe_fds[0], rest, sizeof rest)
                           : read(pipe_fds[0], out + kept, size - 1 - kept);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (!full) kept += static_cast<size_t>(got);
    }
    close(pipe_fds[0]);
    // With size 0, out is never written.
    if (size) out[kept] = '\0';
    if (child < 0 || exit_status(child) != 0) return -1;
    return static_cast<int>(kept);
}
