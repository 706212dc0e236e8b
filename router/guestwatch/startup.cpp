/*
 * Sends the kernel its opening messages in a fixed order: the process id, the start command and
 * the guest-mode flag, then, in guest mode only, the MACs from guest lists 0 and 1. A failed send
 * is reported, and the remaining messages still go out.
 */
#include "startup.h"

#include "failure.h"
#include "guest_store.h"
#include "kernel_channel.h"
#include "kernel_message.h"
#include "shared.h"
#include "text_fields.h"

#include <stdint.h>
#include <unistd.h>

namespace {
void send_or_report(int type, const void* data, int length) {
    if (netlink_data_send(type, data, length) < 0) report_failure("netlink_data_send()");
}

// Sends the MAC (the second field) of each entry of a list that has exactly field_count fields.
void send_guest_list(int list, int field_count, int type) {
    int count = guest_count(list);
    for (int entry = 1; entry <= count; ++entry) {
        char text[1024];
        if (!guest_entry(list, entry, text, sizeof text)) continue;
        char* fields[3];
        unsigned char mac[6];
        // List 0 entries must split into three fields and list 1 entries into two; an entry of any
        // other shape is skipped, as is one whose second field ether_atoe cannot turn into six
        // bytes.
        if (split_fields(text, '>', fields, 3) != field_count) continue;
        if (!ether_atoe(fields[1], mac)) continue;
        send_or_report(type, mac, sizeof mac);
    }
}
} // namespace

void send_startup_messages(int sw_mode) {
    uint32_t pid = static_cast<uint32_t>(getpid());
    send_or_report(kCommandProcessId, &pid, sizeof pid);
    send_or_report(kCommandStart, nullptr, 0);
    uint32_t guest_mode = sw_mode == kGuestMode ? 1 : 0;
    send_or_report(kCommandGuestMode, &guest_mode, sizeof guest_mode);
    if (sw_mode != kGuestMode) return;
    send_guest_list(0, 3, kCommandListZeroGuest);
    send_guest_list(1, 2, kCommandListOneGuest);
}
