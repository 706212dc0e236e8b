#pragma once

#include <stddef.h>

// Other router processes post guest events to the daemon's message queue; the event thread
// forwards them to the kernel.
constexpr long kEventMessageType = 0x800003;
constexpr int kEventForward = 101; // forward the items that follow
constexpr int kEventStop = 102;    // end the event thread
constexpr size_t kEventItemsMax = 1024;

struct EventMessage {
    long type;
    unsigned char text[4 + kEventItemsMax]; // code, then items: type, length, value
};

// Removes a queue left from an earlier run and creates it anew. Returns its id, or -1.
int event_queue_create();

// Sends each well-formed item to the kernel: types 1 to 4, 6 and 7 with a 6-byte MAC, type 5
// without data. Stops at an item that runs past the end.
void forward_queue_items(const unsigned char* items, size_t size);

// Acts on one message text (code, then items). False when it asks the thread to end.
bool event_message_handle(const unsigned char* text, size_t size);

// The event thread; its argument is the queue id. A message too long for it is refused. It
// ends on code 102 and when the queue is removed.
void* event_thread_process(void* queue_id);

// Asks the event thread of that queue to end, without waiting for room in a full queue.
bool event_queue_stop(int queue_id);
void event_queue_remove(int queue_id);
