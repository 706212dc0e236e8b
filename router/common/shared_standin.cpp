/*
 * Stands in for two helpers of the router's shared library. One parses MAC text and returns 1 or
 * 0. The other checks the WAN link by reading the interface's sysfs carrier file below
 * ROUTER_ROOT.
 */
#include "shared.h"

#include "mac_text.h"
#include "nvram.h"
#include "router_paths.h"

#include <stdio.h>
#include <string.h>

int ether_atoe(const char* text, unsigned char* bytes) {
    return mac_text_to_bytes(text, bytes);
}

int detect_et(void) {
    char interface[64];
    // A name of 64 bytes or more is refused rather than cut short to another interface's name.
    if (snprintf(interface, sizeof interface, "%s", nvram_get_text("wan_ifname")) >=
        int(sizeof interface))
        return 0;
    // The name comes from the store: it must name an interface, not lead elsewhere.
    if (!*interface || strchr(interface, '/') || !strcmp(interface, ".") ||
        !strcmp(interface, ".."))
        return 0;
    char carrier[128], path[256];
    // At most 63 name bytes plus 23 fixed bytes always fit the 128-byte buffer.
    snprintf(carrier, sizeof carrier, "/sys/class/net/%s/carrier", interface);
    if (!router_path(carrier, path, sizeof path)) return 0;
    FILE* file = fopen(path, "re");
    if (!file) return 0;
    int state = fgetc(file);
    fclose(file);
    // Only a leading '1' counts as up; a missing or empty file reads as down.
    return state == '1';
}
