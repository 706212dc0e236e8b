/*
 * Bridges a System V message queue to the kernel link. event_queue_create makes a fresh queue.
 * event_thread_process receives messages of one type and passes each to event_message_handle,
 * which either ends the thread or walks the items through forward_queue_items and sends each
 * accepted item with netlink_data_send. event_queue_stop posts the stop code, and removing the
 * queue also ends a waiting thread.
 */
#include "event_queue.h"

#include "debug.h"
#include "failure.h"
#include "kernel_channel.h"
#include "kernel_message.h"

#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <unistd.h>

namespace {
constexpr int kQueueProject = 0x8002;
constexpr size_t kItemHeaderSize = 8;
constexpr uint32_t kMacLength = 6;

bool carries_mac(uint32_t type) {
    return (type >= 1 && type <= 4) || type == kCommandListOneGuest ||
           type == kCommandListZeroGuest;
}
} // namespace

int event_queue_create() {
    // The key comes from the current directory, so posting processes must share that directory and
    // project value.
    key_t key = ftok(".", kQueueProject);
    if (key == -1) {
        report_failure("ftok()");
        return -1;
    }
    int stale = msgget(key, 0);
    // Removing a leftover queue drops any messages left from an earlier run.
    if (stale >= 0) msgctl(stale, IPC_RMID, nullptr);
    int queue = msgget(key, IPC_CREAT | 0660);
    if (queue < 0) report_failure("msgget(IPC_CREAT)");
    return queue;
}

void forward_queue_items(const unsigned char* items, size_t size) {
    size_t offset = 0;
    // offset never passes size, because each step adds only a length already checked to fit, so
    // the subtraction cannot wrap.
    while (size - offset >= kItemHeaderSize) {
        uint32_t type, length;
        memcpy(&type, items + offset, 4);
        memcpy(&length, items + offset + 4, 4);
        const unsigned char* value = items + offset + kItemHeaderSize;
        // For example, 20 bytes holding an item of length 16 need 24 bytes, so the walk stops
        // there.
        if (length > size - offset - kItemHeaderSize) return;
        int sent = 0;
        if (type == kCommandStart)
            sent = netlink_data_send(kCommandStart, nullptr, 0);
        else if (carries_mac(type) && length == kMacLength)
            sent = netlink_data_send(type, value, kMacLength);
        if (sent < 0) report_failure("netlink_data_send()");
        // Items of other types or a wrong length are skipped by their length rather than ending
        // the walk.
        offset += kItemHeaderSize + length;
    }
}

bool event_message_handle(const unsigned char* text, size_t size) {
    // A message shorter than its code is ignored and the thread goes on.
    if (size < 4) return true;
    int32_t code;
    memcpy(&code, text, 4);
    if (code == kEventStop) return false;
    if (code == kEventForward) forward_queue_items(text + 4, size - 4);
    return true;
}

void* event_thread_process(void* queue_id) {
    // The queue id arrives packed into the pointer argument.
    int queue = static_cast<int>(reinterpret_cast<intptr_t>(queue_id));
    EventMessage message;
    for (;;) {
        memset(&message, 0, sizeof message);
        ssize_t received = msgrcv(queue, &message, sizeof message.text, kEventMessageType, 0);
        if (received < 0 && errno == E2BIG) {
            // Left in place it would block every message behind it: take it off, unread.
            msgrcv(queue, &message, sizeof message.text, kEventMessageType,
                   MSG_NOERROR | IPC_NOWAIT);
            debug_printf("Refused a queue message over %u bytes\n",
                         static_cast<unsigned>(sizeof message.text));
            continue;
        }
        if (received < 0) {
            if (errno == EIDRM || errno == EINVAL) return nullptr;
            // Other errors back off for 10 ms instead of spinning.
            if (errno != EINTR) usleep(10000);
            continue;
        }
        if (!event_message_handle(message.text, static_cast<size_t>(received))) return nullptr;
    }
}

bool event_queue_stop(int queue_id) {
    EventMessage message;
    memset(&message, 0, sizeof message);
    message.type = kEventMessageType;
    int32_t code = kEventStop;
    memcpy(message.text, &code, 4);
    // Only the 4-byte code is sent, and IPC_NOWAIT makes a full queue fail at once.
    return msgsnd(queue_id, &message, 4, IPC_NOWAIT) == 0;
}

void event_queue_remove(int queue_id) {
    msgctl(queue_id, IPC_RMID, nullptr);
}
