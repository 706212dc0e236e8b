#include "guest_lists.h"

#include "debug.h"
#include "firewall.h"
#include "guest_store.h"
#include "kernel_message.h"
#include "mac_text.h"
#include "nvram.h"
#include "text_fields.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

namespace {
constexpr const char* kPrivateInterface = "wlan0";
constexpr size_t kListTextMax = 8192;
constexpr size_t kEntryTextMax = 1024;

// False for a list too long for the buffer: it is then left as it is in the store, never
// written back cut short.
bool read_list(const char* name, char* out) {
    return snprintf(out, kListTextMax, "%s", nvram_get_text(name)) < int(kListTextMax);
}

// Adds "<" and the MAC; a list too long for the store keeps its old value.
bool append_item(char* list, const char* mac) {
    size_t used = strlen(list);
    int added = snprintf(list + used, kListTextMax - used, "<%s", mac);
    if (used + added < kListTextMax) return true;
    list[used] = '\0';
    debug_printf("List full, %s not added\n", mac);
    return false;
}

bool list_has_item(const char* list, const char* mac) {
    char items[kListTextMax];
    snprintf(items, sizeof items, "%s", list);
    char* rest = items;
    while (char* item = strsep(&rest, "<"))
        if (!strcmp(item, mac)) return true;
    return false;
}

// An entry matches when its text holds the MAC anywhere.
bool guest_list_has(int list, int count, const char* mac) {
    char text[kEntryTextMax];
    for (int entry = 1; entry <= count; ++entry)
        if (guest_entry(list, entry, text, sizeof text) && strstr(text, mac)) return true;
    return false;
}

void mark_anew(const char* mac) {
    firewall_unmark(mac);
    firewall_mark(mac);
}

void guest_seen(const char* mac) {
    int counts[kGuestListCount];
    for (int list = 0; list < kGuestListCount; ++list)
        counts[list] = guest_count(list);
    del_private_user(mac);

    char unknown[kListTextMax];
    bool whole = read_list("unknown_user", unknown);
    debug_printf("Unknown: %s, Mac: %s\n", unknown, mac);
    if (unknown[0] && list_has_item(unknown, mac)) {
        mark_anew(mac);
        return;
    }

    for (int list = 0; list < kGuestListCount; ++list) {
        if (!guest_list_has(list, counts[list], mac)) continue;
        debug_printf("Found user: %s in %d\n", mac, list);
        if (list == 0) mark_anew(mac);
        return;
    }

    debug_printf("No user-%s be found!!!\n", mac);
    if (whole && append_item(unknown, mac)) nvram_set("unknown_user", unknown);
    firewall_mark(mac);
}

void private_seen(const char* mac) {
    char known[kListTextMax];
    if (read_list("private_user", known)) {
        if (!strchr(known, '<')) known[0] = '\0';
        if (!strstr(known, mac)) append_item(known, mac);
        nvram_set("private_user", known);
    }

    if (guest_list_has(0, guest_count(0), mac)) {
        firewall_unmark(mac);
        return;
    }
    char unknown[kListTextMax];
    read_list("unknown_user", unknown);
    if (strchr(unknown, '<') && strstr(unknown, mac)) firewall_unmark(mac);
    del_unknown_user(mac);
}

void remove_from_list(const char* name, const char* mac) {
    char items[kListTextMax];
    if (!read_list(name, items) || !strchr(items, '<')) return;
    char kept[kListTextMax] = "";
    char* rest = items;
    while (char* item = strsep(&rest, "<"))
        if (strchr(item, ':') && strcasecmp(item, mac) != 0) append_item(kept, item);
    nvram_set(name, kept);
}
} // namespace

void check_mac(const char* payload) {
    char report[kKernelBufferSize];
    snprintf(report, sizeof report, "%s", payload);
    char* fields[2];
    if (split_fields(report, '>', fields, 2) != 2) return;
    const char* mac = fields[1];
    if (!mac_text_valid(mac)) {
        debug_printf("Ignored report: %s\n", payload);
        return;
    }
    if (strcmp(fields[0], kPrivateInterface) != 0)
        guest_seen(mac);
    else
        private_seen(mac);
}

void del_unknown_user(const char* mac) {
    remove_from_list("unknown_user", mac);
}

void del_private_user(const char* mac) {
    remove_from_list("private_user", mac);
}
