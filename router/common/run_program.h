#pragma once

#include <stddef.h>

// Runs argv[0] (looked up on PATH) with exactly the arguments in argv, never through a shell,
// and waits for it to end. With an output descriptor (not -1), its standard output and error
// go there. Returns the exit status, or -1 when the program could not be run.
int run_program(const char* const argv[], int output_fd);

// Runs a program the same way and keeps its standard output in out, cut to size - 1 bytes and
// terminated. Returns the length kept, or -1 when it could not be run or did not exit with 0.
int run_program_output(const char* const argv[], char* out, size_t size);
