#pragma once

#include <stdint.h>

// The upstream network as the kernel learnt it from the upstream DHCP server.
struct PapSubnet {
    uint32_t subnet;
    uint32_t mask;
    uint32_t router;
};

// Three 8-digit hex numbers: subnet, mask, upstream router. True when subnet and mask are set.
bool parse_pap_subnet(const char* text, PapSubnet* out);

// Reads /proc/br_dhcpSubnet and stores a known upstream router as tmp_br_gateway. Returns 1
// when the subnet is known.
int GetPAPSubnet(PapSubnet* out);
