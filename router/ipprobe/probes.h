#pragma once

// The name test: can wget reach the maker's download server by name? On success the router
// keeps its LAN settings upstream. Returns 1 on success.
int detectDNS();

// Duplicate-address detection for one address on the LAN interface. Returns 1 when somebody
// answered, and also when arping gave no verdict, so that an address is only taken when it was
// seen to be free.
int arpping(const char* address);
