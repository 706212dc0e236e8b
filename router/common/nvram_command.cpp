// The router's own settings store, reached through its nvram command run with an argument
// vector (never a shell): "nvram get KEY" prints the value and a line feed, or nothing for a
// missing key; "nvram set KEY=VALUE" stores it. The command is chosen at build time.
#include "nvram.h"

#include "run_program.h"

#include <stdio.h>
#include <string.h>

namespace {
// A longer value comes back cut to this size less one; every caller that needs a value whole
// (the guest lists, at most 8 KiB) refuses one that long.
constexpr size_t kValueMax = 16384;

thread_local char t_value[kValueMax];
thread_local bool t_locked = false;
} // namespace

char* nvram_get(const char* name) {
    const char* const argv[] = {ROUTER_NVRAM_COMMAND, "get", name, nullptr};
    int length = run_program_output(argv, t_value, sizeof t_value);
    if (length <= 0) return nullptr;
    if (t_value[length - 1] == '\n') t_value[length - 1] = '\0';
    return t_value;
}

int nvram_set(const char* name, const char* value) {
    char assignment[kValueMax + 128];
    if (!*name || strchr(name, '=')) return -1;
    if (snprintf(assignment, sizeof assignment, "%s=%s", name, value) >= int(sizeof assignment))
        return -1;
    const char* const argv[] = {ROUTER_NVRAM_COMMAND, "set", assignment, nullptr};
    return run_program(argv, -1) == 0 ? 0 : -1;
}

// The router's store has no writer lock between processes. In this process only the main
// thread writes, so holding the lock is only bookkeeping for StoreLock.
int nvram_lock(void) {
    if (t_locked) return 0;
    t_locked = true;
    return 1;
}

void nvram_unlock(void) {
    t_locked = false;
}
