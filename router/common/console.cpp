#include "console.h"

#include "router_paths.h"

#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

// Written straight to the descriptor: no stdio stream, so the programs need no heap for it.
void console_printf(const char* format, ...) {
    char path[256];
    int console = -1;
    if (router_path("/dev/console", path, sizeof path))
        console = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    va_list args;
    va_start(args, format);
    vdprintf(console >= 0 ? console : STDERR_FILENO, format, args);
    va_end(args);
    if (console >= 0) close(console);
}
