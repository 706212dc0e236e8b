/*
 * Prints debug lines to standard output while the store holds mr_debug, reading the store again on
 * each call.
 */
#include "debug.h"

#include "nvram.h"

#include <stdarg.h>
#include <stdio.h>

void debug_printf(const char* format, ...) {
    if (!nvram_get("mr_debug")) return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}
