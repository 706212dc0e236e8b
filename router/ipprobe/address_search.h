#pragma once

#include "pap_subnet.h"

// Asks whether an address is in use; 1 when somebody answered (or it cannot be told).
typedef int (*AddressProbe)(const char* address);

// Tries the host addresses of the subnet from the top down (at most 254 of them) and stores
// the first free one as tmp_br_ipaddr. Sets ipprobe_stat to "3" after each address in use.
// Returns 1 when a free address was found.
int ipprobe_arp(const PapSubnet* subnet, AddressProbe probe);
