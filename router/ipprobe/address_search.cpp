/*
 * Walks the upstream subnet's host numbers downward, asking the probe about each address in dotted
 * form. It ends at the first free address or at the first address with no verdict.
 */
#include "address_search.h"

#include "nvram.h"
#include "probe_output.h"

#include <stdio.h>

namespace {
constexpr uint32_t kMaxHosts = 255;
}

SearchResult ipprobe_arp(const PapSubnet* subnet, AddressProbe probe) {
    uint32_t hosts = ~subnet->mask;
    if (hosts > kMaxHosts) hosts = kMaxHosts;
    // Example: mask FFFFFF00 gives hosts 255, so host runs from 254 down to 1 and the broadcast
    // address is not tried; a mask of 0 or any wider mask is capped to the same range.
    for (int host = static_cast<int>(hosts) - 1; host >= 1 && host <= 254; --host) {
        uint32_t candidate = subnet->subnet + static_cast<uint32_t>(host);
        char text[20];
        printf(" \n**** yiaddr = %08X\n", candidate);
        format_ipv4(candidate, text);
        printf(" \n**** ipaddr = %s\n", text);
        ArpingResult result = probe(text);
        if (result == kArpingSilent) {
            nvram_set("tmp_br_ipaddr", text);
            return kSearchFound;
        }
        if (result == kArpingUnknown) {
            printf("[ipprobe] no arping verdict for %s\n", text);
            return kSearchNoVerdict;
        }
        nvram_set("ipprobe_stat", "3");
    }
    return kSearchExhausted;
}
