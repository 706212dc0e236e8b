#include "probes.h"

#include "nvram.h"
#include "probe_output.h"
#include "router_paths.h"
#include "run_program.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kDownloadServerUrl = "http://download.norvane.com";
constexpr unsigned kSettleSeconds = 3;

// The tool writes into a new file that then replaces the output file, so that whatever was
// planted at that path (a link to another file) is replaced, never written through.
bool run_into_file(const char* const argv[], const char* path) {
    char fresh[272];
    snprintf(fresh, sizeof fresh, "%s.XXXXXX", path);
    int output = mkostemp(fresh, O_CLOEXEC);
    if (output < 0) return false;
    fchmod(output, 0644);
    run_program(argv, output);
    close(output);
    if (rename(fresh, path) == 0) return true;
    unlink(fresh);
    return false;
}

// Runs a tool into its output file, then gives back the file's last line.
bool run_for_last_line(const char* const argv[], const char* output_file, char* line, size_t size) {
    char path[256];
    if (!router_path(output_file, path, sizeof path)) return false;
    bool written = run_into_file(argv, path);
    sleep(kSettleSeconds);
    if (written && read_last_line(path, line, size)) return true;
    printf("[ipprobe] open %s error\n", path);
    return false;
}

void copy_setting(const char* from, const char* to) {
    char value[256];
    snprintf(value, sizeof value, "%s", nvram_get_text(from));
    nvram_set(to, value);
}
} // namespace

int detectDNS() {
    const char* const argv[] = {"wget", kDownloadServerUrl, nullptr};
    char line[128];
    if (!run_for_last_line(argv, "/tmp/detectDNS.txt", line, sizeof line)) return 0;
    if (!wget_reached_server(line)) return 0;
    nvram_set("ipprobe_stat", "2");
    copy_setting("lan_ipaddr", "tmp_br_ipaddr");
    copy_setting("lan_gateway", "tmp_br_gateway");
    return 1;
}

ArpingResult arpping(const char* address) {
    char interface[64];
    snprintf(interface, sizeof interface, "%s", nvram_get_text("lan_ifname"));
    const char* const argv[] = {"arping", "-D",    "-I", interface, "-c",
                                "3",      address, "-w", "5",       nullptr};
    char line[128];
    if (!run_for_last_line(argv, "/tmp/ipprobe.txt", line, sizeof line)) return kArpingUnknown;
    return arping_result(line);
}
