#pragma once

#include "pap_subnet.h"
#include "probe_output.h"

// Asks whether an address is in use: answered (taken), silent (free) or no verdict.
typedef ArpingResult (*AddressProbe)(const char* address);

enum SearchResult { kSearchFound, kSearchExhausted, kSearchNoVerdict };

// Tries the host addresses of the subnet from the top down (at most 254 of them) and stores
// the first free one as tmp_br_ipaddr. Sets ipprobe_stat to "3" after each address in use.
// Stops at the first address the probe gives no verdict on: without one, no address can be
// known free or taken.
SearchResult ipprobe_arp(const PapSubnet* subnet, AddressProbe probe);
