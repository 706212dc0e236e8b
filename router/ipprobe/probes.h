#pragma once

#include "probe_output.h"

// The name test: can wget reach the maker's download server by name? On success the router
// keeps its LAN settings upstream. Returns 1 on success.
int detectDNS();

// Duplicate-address detection for one address on the LAN interface: answered, silent, or no
// verdict when arping could not be run or did not get to probe.
ArpingResult arpping(const char* address);
