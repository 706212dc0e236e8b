/*
 * Records every firewall mark and unmark as text in one process-wide list, in call order, for
 * tests to read.
 */
#include "firewall_recorder.h"

#include "firewall.h"

std::vector<std::string>& firewall_calls() {
    static std::vector<std::string> calls;
    return calls;
}

void firewall_mark(const char* mac) {
    firewall_calls().push_back(std::string("mark ") + mac);
}

void firewall_unmark(const char* mac) {
    firewall_calls().push_back(std::string("unmark ") + mac);
}
