#include "pap_subnet.h"

#include "nvram.h"
#include "probe_output.h"
#include "router_paths.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

bool parse_pap_subnet(const char* text, PapSubnet* out) {
    unsigned subnet = 0, mask = 0, router = 0;
    sscanf(text, "%8X %8X %8X", &subnet, &mask, &router);
    out->subnet = subnet;
    out->mask = mask;
    out->router = router;
    return subnet && mask;
}

int GetPAPSubnet(PapSubnet* out) {
    char path[256];
    int file = router_path("/proc/br_dhcpSubnet", path, sizeof path) ? open(path, O_RDONLY) : -1;
    if (file < 0) {
        printf("\n#####Get PAP Subnet failed!\n");
        return 0;
    }
    char text[65] = {0};
    ssize_t size = read(file, text, 64);
    close(file);
    bool known = parse_pap_subnet(size > 0 ? text : "", out);
    if (out->router) {
        char router[20];
        format_ipv4(out->router, router);
        printf(" \n**** pap ipaddr = %s\n", router);
        nvram_set("tmp_br_gateway", router);
    }
    return known;
}
