/*
 * Reads the guest lists from the store, building each key from the list and entry numbers.
 */
#include "guest_store.h"

#include "nvram.h"

#include <stdio.h>

int guest_count(int list) {
    char name[32];
    snprintf(name, sizeof name, "%d_guestuser_count", list);
    int count = nvram_get_int(name);
    if (count < 0) return 0;
    return count < kGuestListCapacity ? count : kGuestListCapacity;
}

bool guest_entry(int list, int entry, char* out, size_t size) {
    char name[32];
    snprintf(name, sizeof name, "%d_guestuser_%d", list, entry);
    const char* value = nvram_get(name);
    // snprintf returns the full value length, so a 40-character value copied into 32 bytes gives
    // false rather than a cut entry.
    return value && snprintf(out, size, "%s", value) < static_cast<int>(size);
}
