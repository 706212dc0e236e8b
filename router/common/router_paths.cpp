/*
 * Prefixes an absolute path with ROUTER_ROOT. For example, root "/t" gives "/t/dev/console", and
 * an unset root leaves the path unchanged.
 */
#include "router_paths.h"

#include <stdio.h>
#include <stdlib.h>

bool router_path(const char* absolute, char* out, size_t size) {
    const char* root = getenv("ROUTER_ROOT");
    if (!root) root = "";
    int length = snprintf(out, size, "%s%s", root, absolute);
    // A negative length, or one equal to size or more, means the path did not fit.
    return length >= 0 && static_cast<size_t>(length) < size;
}
