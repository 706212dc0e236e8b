#include "run_program.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int run_program(const char* const argv[], const char* output_path) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (output_path) {
            int output = open(output_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output < 0) _exit(127);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            if (output > STDERR_FILENO) close(output);
        }
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
