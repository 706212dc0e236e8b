/*
 * Reads and writes store values as decimal integers; a missing or non-numeric value reads as 0
 * through atoi.
 */
#include "nvram.h"

#include <stdio.h>
#include <stdlib.h>

int nvram_get_int(const char* name) {
    return atoi(nvram_get_text(name));
}

int nvram_set_int(const char* name, int value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return nvram_set(name, text);
}
