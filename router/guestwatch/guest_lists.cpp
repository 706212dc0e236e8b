#include "guest_lists.h"

#include "console.h"
#include "debug.h"
#include "firewall.h"
#include "guest_store.h"
#include "kernel_message.h"
#include "kernel_report.h"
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

// Whether the list, read whole, has room for one more item.
bool list_has_room(const char* list, bool whole, const char* mac) {
    return whole && strlen(list) + 1 + strlen(mac) < kListTextMax;
}

bool list_has_item(const char* list, const char* mac) {
    char items[kListTextMax];
    snprintf(items, sizeof items, "%s", list);
    char* rest = items;
    while (char* item = strsep(&rest, "<"))
        if (!strcmp(item, mac)) return true;
    return false;
}

// An entry matches when its MAC field is the MAC: the second of its two or three ">" fields,
// or the whole entry when it is a bare MAC. Guests choose their names, so a name that holds
// another device's MAC must not vouch for that device.
bool entry_has_mac(char* entry, const char* mac) {
    char* fields[3];
    int count = split_fields(entry, '>', fields, 3);
    if (count > 3) return false;
    return !strcmp(fields[count == 1 ? 0 : 1], mac);
}

bool guest_list_has(int list, int count, const char* mac) {
    char text[kEntryTextMax];
    for (int entry = 1; entry <= count; ++entry)
        if (guest_entry(list, entry, text, sizeof text) && entry_has_mac(text, mac)) return true;
    return false;
}

bool in_guest_lists(const char* mac, const int counts[]) {
    for (int list = 0; list < kGuestListCount; ++list)
        if (guest_list_has(list, counts[list], mac)) return true;
    return false;
}

// A full unknown_user gives up its oldest item that is in no guest list, and that guest's mark
// rule with it, so that new guests are still listed and the rules stay bounded. False when no
// item can go.
bool drop_oldest_unknown(char* list, const int counts[]) {
    for (char* start = strchr(list, '<'); start;) {
        char* next = strchr(start + 1, '<');
        size_t length = next ? static_cast<size_t>(next - start - 1) : strlen(start + 1);
        char item[kEntryTextMax];
        snprintf(item, sizeof item, "%.*s", static_cast<int>(length), start + 1);
        if (!in_guest_lists(item, counts)) {
            console_printf("%s : unknown_user is full, %s dropped ...\n", "guestwatch", item);
            if (mac_text_valid(item)) firewall_unmark(item);
            char* rest = start + 1 + length;
            memmove(start, rest, strlen(rest) + 1);
            return true;
        }
        start = next;
    }
    return false;
}

bool make_room(char* list, const char* mac, const int counts[]) {
    while (!list_has_room(list, true, mac))
        if (!drop_oldest_unknown(list, counts)) return false;
    return true;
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
    if (whole && make_room(unknown, mac, counts) && append_item(unknown, mac)) {
        nvram_set("unknown_user", unknown);
        firewall_mark(mac);
    } else {
        // Not listed, so the next report cannot tell it was marked: place the rule anew.
        mark_anew(mac);
    }
}

void private_seen(const char* mac) {
    char known[kListTextMax];
    if (read_list("private_user", known)) {
        if (!strchr(known, '<')) known[0] = '\0';
        if (!list_has_item(known, mac)) append_item(known, mac);
        nvram_set("private_user", known);
    }

    if (guest_list_has(0, guest_count(0), mac)) {
        firewall_unmark(mac);
        return;
    }
    char unknown[kListTextMax];
    bool whole = read_list("unknown_user", unknown);
    bool listed = strchr(unknown, '<') && list_has_item(unknown, mac);
    // A guest the list could not hold may still be marked.
    if (listed || !list_has_room(unknown, whole, mac)) firewall_unmark(mac);
    del_unknown_user(mac);
}

void remove_from_list(const char* name, const char* mac) {
    StoreLock lock; // also when called on its own, outside check_mac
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
    char text[kKernelBufferSize];
    snprintf(text, sizeof text, "%s", payload);
    KernelReport report;
    if (!kernel_report_split(text, &report)) {
        debug_printf("Ignored report: %s\n", payload);
        return;
    }
    // Each list is read, changed and written back with no other writer in between.
    StoreLock lock;
    if (strcmp(report.interface, kPrivateInterface) != 0)
        guest_seen(report.mac);
    else
        private_seen(report.mac);
}

void del_unknown_user(const char* mac) {
    remove_from_list("unknown_user", mac);
}

void del_private_user(const char* mac) {
    remove_from_list("private_user", mac);
}
