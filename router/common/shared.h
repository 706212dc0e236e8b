#pragma once

// Helpers of the router's shared library; the stand-ins live in shared_standin.cpp.
extern "C" {
// Turns a MAC address text into 6 bytes; returns 1 on success, 0 otherwise.
int ether_atoe(const char* text, unsigned char* bytes);
// 1 when the Ethernet link of the store's wan_ifname is up.
int detect_et(void);
}
