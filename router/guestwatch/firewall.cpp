/*
 * Adds or deletes an iptables mangle PREROUTING rule that gives mark 99 to packets from one source
 * MAC, running iptables directly.
 */
#include "firewall.h"

#include "run_program.h"

namespace {
void mark_rule(const char* action, const char* mac) {
    const char* const argv[] = {"iptables", "-t",         "mangle",       action, "PREROUTING",
                                "-m",       "mac",        "--mac-source", mac,    "-j",
                                "MARK",     "--set-mark", "99",           nullptr};
    // The exit status is ignored, so deleting an absent rule fails quietly.
    run_program(argv, -1);
}
} // namespace

void firewall_mark(const char* mac) {
    mark_rule("-A", mac);
}

void firewall_unmark(const char* mac) {
    mark_rule("-D", mac);
}
