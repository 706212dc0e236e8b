// ipprobe: finds out how the router can take part in the network it is plugged into, by the
// name test or by searching a free address upstream, and leaves the result in the store.
#include "address_search.h"
#include "nvram.h"
#include "pap_subnet.h"
#include "probes.h"
#include "router_paths.h"
#include "shared.h"

#include <stdio.h>
#include <unistd.h>

namespace {
constexpr int kSearchMode = 6;
constexpr unsigned kLinkWaitSeconds = 20;

void write_pid_file() {
    char path[256];
    if (!router_path("/var/run/ipprobe.pid", path, sizeof path)) return;
    FILE* file = fopen(path, "we");
    if (!file) return;
    fprintf(file, "%d", static_cast<int>(getpid()));
    fclose(file);
}
} // namespace

int main() {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    int sw_mode = nvram_get_int("sw_mode");
    write_pid_file();
    printf("Start ipprobe!\n");
    if (detectDNS()) return 0;

    nvram_set("ipprobe_stat", "0");
    while (sw_mode != kSearchMode || detect_et() != 1)
        sleep(kLinkWaitSeconds);

    PapSubnet subnet;
    if (!GetPAPSubnet(&subnet)) {
        nvram_set("ipprobe_stat", "1");
        return 0;
    }
    const char* const outcome[] = {"2", "4", "5"}; // by SearchResult
    nvram_set("ipprobe_stat", outcome[ipprobe_arp(&subnet, arpping)]);
    return 0;
}
