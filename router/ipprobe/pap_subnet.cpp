/*
 * Reads the upstream subnet, mask and router as hex text from the kernel's file and parses them
 * into a PapSubnet. Parsing chains three reads, each starting where the last one stopped.
 */
#include "pap_subnet.h"

#include "nvram.h"
#include "probe_output.h"
#include "router_paths.h"
#include "text_fields.h"

#include <ctype.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {
// Blanks, then one to eight hex digits. Null when there are none; the value stays 0.
const char* read_hex(const char* text, uint32_t* value) {
    *value = 0;
    if (!text) return nullptr;
    while (isspace(static_cast<unsigned char>(*text)))
        ++text;
    int digits = 0;
    // A run of more than eight digits is cut after the eighth, and the rest is read as the next
    // number.
    for (int digit; digits < 8 && (digit = hex_digit(*text)) >= 0; ++digits, ++text)
        *value = *value << 4 | static_cast<uint32_t>(digit);
    return digits ? text : nullptr;
}
} // namespace

bool parse_pap_subnet(const char* text, PapSubnet* out) {
    // A read that finds no digits returns null, so every later read also leaves its value 0:
    // "C0A80100 FFFFFF00" sets subnet and mask and leaves router 0.
    read_hex(read_hex(read_hex(text, &out->subnet), &out->mask), &out->router);
    return out->subnet && out->mask;
}

int GetPAPSubnet(PapSubnet* out) {
    char path[256];
    int file = router_path("/proc/br_dhcpSubnet", path, sizeof path) ? open(path, O_RDONLY) : -1;
    if (file < 0) {
        printf("\n#####Get PAP Subnet failed!\n");
        return 0;
    }
    // Zeroed, with one byte more than is read, so that 64 bytes of text stay terminated.
    char text[65] = {0};
    ssize_t size = read(file, text, 64);
    close(file);
    bool known = parse_pap_subnet(size > 0 ? text : "", out);
    // The router is stored even when the subnet or mask is missing, because it is checked on its
    // own.
    if (out->router) {
        char router[20];
        format_ipv4(out->router, router);
        printf(" \n**** pap ipaddr = %s\n", router);
        nvram_set("tmp_br_gateway", router);
    }
    return known;
}
