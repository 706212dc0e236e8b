#pragma once

#include <stddef.h>

// The router's operating mode (sw_mode) in which the guest machinery runs.
constexpr int kGuestMode = 6;
constexpr int kGuestListCount = 3;
// The router keeps at most this many guests in each list.
constexpr int kGuestListCapacity = 32;

// Guest lists 0 to 2 in the store: "N_guestuser_count" entries "N_guestuser_1" onwards.
// The count as stored, within 0 and the list's capacity.
int guest_count(int list);
// Copies an entry; false when it is missing or too long.
bool guest_entry(int list, int entry, char* out, size_t size);
