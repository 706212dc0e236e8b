#include "console.h"

#include "router_paths.h"

#include <stdarg.h>
#include <stdio.h>

void console_printf(const char* format, ...) {
    char path[256];
    FILE* console = nullptr;
    if (router_path("/dev/console", path, sizeof path)) console = fopen(path, "ae");
    va_list args;
    va_start(args, format);
    vfprintf(console ? console : stderr, format, args);
    va_end(args);
    if (console) fclose(console);
}
