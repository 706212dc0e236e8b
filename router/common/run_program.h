#pragma once

// Runs argv[0] (looked up on PATH) with exactly the arguments in argv, never through a shell,
// and waits for it to end. With output_path, its standard output and error go to that file,
// created or emptied first. Returns the exit status, or -1 when the program could not be run.
int run_program(const char* const argv[], const char* output_path);
