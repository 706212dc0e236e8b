/*
 * Tests the path from queued items to the kernel. forward_queue_items walks a buffer of
 * type-length-value records and sends only the records it accepts to the kernel socket.
 * event_thread_process reads System V messages of kEventMessageType, forwarding the items after a
 * forward code and returning on a stop code. Items builds these records as a host-order 32-bit
 * type and length followed by the value. A KernelCapture must exist before anything is sent so
 * that the sends reach its socket pair. The last tests cover replacing a stale queue, stopping a
 * full queue and ending a reader by removing its queue.
 */
#include "event_queue.h"
#include "kernel_capture.h"
#include "temp_dir.h"

#include <errno.h>
#include <pthread.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <time.h>

namespace {
// Builds queue items: type, length, value.
class Items {
  public:
    // Declares the length as the real size of the value, so the record is always well formed.
    Items& add(uint32_t type, std::vector<unsigned char> value) {
        return add_raw(type, static_cast<uint32_t>(value.size()), value);
    }
    // Lets the declared length differ from the bytes written, which is how the tests build records
    // that claim more data than the buffer holds; each record is an 8-byte header plus the value.
    Items& add_raw(uint32_t type, uint32_t length, const std::vector<unsigned char>& value) {
        append(&type, 4);
        append(&length, 4);
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    // The records back to back, passed as they are to forward_queue_items.
    std::vector<unsigned char> bytes;

  private:
    // Copies the raw bytes of the integer, so type and length land in host byte order.
    void append(const void* data, size_t size) {
        const unsigned char* start = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), start, start + size);
    }
};

const std::vector<unsigned char> kMacBytes = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};

// Drains every message already sent, in order; it returns an empty vector when none is waiting,
// because pending peeks without blocking.
std::vector<uint32_t> sent_types(KernelCapture& kernel) {
    std::vector<uint32_t> types;
    while (kernel.pending())
        types.push_back(kernel.next().type);
    return types;
}
} // namespace

TEST(QueueItems, ForwardsMacItemsAndType5AndSkipsTheRest) {
    KernelCapture kernel;
    Items items;
    // Expected outcome: 1 goes with its six bytes, and 5 goes both empty and with two bytes. 9
    // (four bytes) and 8 (six bytes) are dropped, and 2 is dropped because its value is five
    // bytes. 7, 3, 4 and 6 follow in that order.
    items.add(1, kMacBytes)
        .add(5, {})
        .add(9, {0, 0, 0, 1})
        .add(2, {1, 2, 3, 4, 5})
        .add(8, kMacBytes)
        .add(5, {7, 7})
        .add(7, kMacBytes)
        .add(3, kMacBytes)
        .add(4, kMacBytes)
        .add(6, kMacBytes);
    // A dropped record does not end the walk; the records after it are still sent.
    forward_queue_items(items.bytes.data(), items.bytes.size());

    KernelMessage first = kernel.next();
    EXPECT_EQ(first.type, 1u);
    EXPECT_EQ(first.data, kMacBytes);
    KernelMessage reset = kernel.next();
    EXPECT_EQ(reset.type, 5u);
    EXPECT_TRUE(reset.data.empty());
    EXPECT_EQ(sent_types(kernel), (std::vector<uint32_t>{5, 7, 3, 4, 6}));
}

TEST(QueueItems, StopsAtAnItemRunningPastTheEnd) {
    KernelCapture kernel;
    Items items;
    items.add(1, kMacBytes).add_raw(2, 6, {1, 2, 3}).add(3, kMacBytes);
    // The three records take 14 + 11 + 14 = 39 bytes, and cutting the last 14 leaves 25. Record 2
    // then claims 6 value bytes where only 3 remain, so the walk stops there with only type 1
    // sent.
    forward_queue_items(items.bytes.data(), items.bytes.size() - 14);
    EXPECT_EQ(sent_types(kernel), (std::vector<uint32_t>{1}));

    Items huge;
    // A length this close to the 32-bit maximum would wrap if added to the offset in 32-bit
    // arithmetic; it must still count as running past the end, so nothing is sent.
    huge.add_raw(1, 0xFFFFFFF0u, kMacBytes);
    forward_queue_items(huge.bytes.data(), huge.bytes.size());
    EXPECT_FALSE(kernel.pending());

    Items short_tail;
    short_tail.add(4, kMacBytes);
    // Seven trailing zero bytes are less than an 8-byte header, so the whole record before them is
    // sent and the partial header is ignored.
    short_tail.bytes.resize(short_tail.bytes.size() + 7, 0);
    forward_queue_items(short_tail.bytes.data(), short_tail.bytes.size());
    EXPECT_EQ(sent_types(kernel), (std::vector<uint32_t>{4}));
}

TEST(EventThread, ForwardsQueueMessagesUntilToldToStop) {
    KernelCapture kernel;
    int queue = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    pthread_t thread;
    // The queue id travels through the thread's void* argument as an integer.
    ASSERT_EQ(pthread_create(&thread, nullptr, event_thread_process,
                             reinterpret_cast<void*>(static_cast<intptr_t>(queue))),
              0);

    // The message body is a 4-byte code followed by the items; the size given to msgsnd counts
    // only that body and excludes the long type field.
    auto post = [&](int32_t code, const std::vector<unsigned char>& items, long type) {
        EventMessage message{};
        message.type = type;
        memcpy(message.text, &code, 4);
        if (!items.empty()) memcpy(message.text + 4, items.data(), items.size());
        ASSERT_EQ(msgsnd(queue, &message, 4 + items.size(), 0), 0);
    };
    post(kEventForward, Items().add(6, kMacBytes).bytes, 0x123);   // another type: not for us
    post(999, Items().add(7, kMacBytes).bytes, kEventMessageType); // unknown code: ignored
    post(kEventForward, Items().add(2, kMacBytes).add(5, {}).bytes, kEventMessageType);
    // The stop message is queued behind the forward message, so the thread handles the forward
    // first and then returns, letting the join finish.
    post(kEventStop, {}, kEventMessageType);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);

    EXPECT_EQ(sent_types(kernel), (std::vector<uint32_t>{2, 5}));
    msqid_ds state;
    // The thread reads only kEventMessageType, so the 0x123 message is never taken.
    EXPECT_EQ(msgctl(queue, IPC_STAT, &state), 0);
    EXPECT_EQ(state.msg_qnum, 1u) << "the message of another type stays in the queue";
    // Private System V queues outlive the process unless removed.
    msgctl(queue, IPC_RMID, nullptr);
}

// A message too long for the thread's buffer is refused; the messages behind it still arrive.
TEST(EventThread, RefusesAnOversizedMessageAndGoesOn) {
    KernelCapture kernel;
    int queue = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    // Laid out like EventMessage but with twice the text, so sending the whole text gives a body
    // that cannot fit the thread's receive buffer.
    struct {
        long type;
        unsigned char text[2 * sizeof(EventMessage::text)];
    } oversized{};
    oversized.type = kEventMessageType;
    int32_t code = kEventForward;
    memcpy(oversized.text, &code, 4);
    ASSERT_EQ(msgsnd(queue, &oversized, sizeof oversized.text, 0), 0);
    EventMessage forward{kEventMessageType, {}};
    memcpy(forward.text, &code, 4);
    std::vector<unsigned char> items = Items().add(3, kMacBytes).bytes;
    memcpy(forward.text + 4, items.data(), items.size());
    ASSERT_EQ(msgsnd(queue, &forward, 4 + items.size(), 0), 0);
    // Everything is queued before the thread starts, in the order oversized, forward, stop, so the
    // thread has to get past the oversized message to reach the rest.
    ASSERT_TRUE(event_queue_stop(queue));

    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, event_thread_process,
                             reinterpret_cast<void*>(static_cast<intptr_t>(queue))),
              0);
    // pthread_timedjoin_np takes an absolute CLOCK_REALTIME deadline; after 20 seconds the test
    // fails instead of hanging the suite.
    timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += 20;
    int joined = pthread_timedjoin_np(thread, nullptr, &deadline);
    // The queue is removed before the assertion can return; a thread that did not finish is
    // detached rather than left joinable.
    msgctl(queue, IPC_RMID, nullptr);
    if (joined != 0) pthread_detach(thread);
    ASSERT_EQ(joined, 0) << "the event thread is stuck behind the oversized message";
    EXPECT_EQ(sent_types(kernel), (std::vector<uint32_t>{3}));
}

TEST(EventQueue, ReplacesAStaleQueueOfTheSameKey) {
    TempDir folder;
    // Both creations run inside a fresh temporary folder, and the old working directory is
    // restored before any assertion can return early.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    int stale = event_queue_create();
    int fresh = event_queue_create();
    EXPECT_EQ(chdir(previous), 0);
    ASSERT_GE(stale, 0);
    ASSERT_GE(fresh, 0);
    msqid_ds state;
    EXPECT_NE(stale, fresh);
    // IPC_STAT on a removed queue id fails with -1.
    EXPECT_EQ(msgctl(stale, IPC_STAT, &state), -1) << "the stale queue is gone";
    ASSERT_EQ(msgctl(fresh, IPC_STAT, &state), 0);
    EXPECT_EQ(state.msg_perm.mode & 0777, 0660u);

    // event_queue_stop posts a 4-byte body holding kEventStop. IPC_NOWAIT makes msgrcv fail
    // instead of blocking if nothing was posted.
    EXPECT_TRUE(event_queue_stop(fresh));
    EventMessage message{};
    ASSERT_EQ(msgrcv(fresh, &message, sizeof message.text, kEventMessageType, IPC_NOWAIT), 4);
    int32_t code = 0;
    memcpy(&code, message.text, 4);
    EXPECT_EQ(code, kEventStop);
    msgctl(fresh, IPC_RMID, nullptr);
}

// A queue nobody reads fills up: asking its reader to stop must not wait for room, and removing
// the queue ends a reader that is still waiting.
TEST(EventQueue, StopsWithoutWaitingAndRemovalEndsTheReader) {
    int queue = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    EventMessage filler{kEventMessageType, {}};
    // Full-size messages are sent first, then 4-byte ones to use up the room left, until msgsnd
    // reports EAGAIN.
    for (size_t size : {sizeof filler.text, size_t(4)})
        while (msgsnd(queue, &filler, size, IPC_NOWAIT) == 0) {
        }
    ASSERT_EQ(errno, EAGAIN);
    // On a full queue event_queue_stop returns false instead of waiting for room.
    EXPECT_FALSE(event_queue_stop(queue));
    msgctl(queue, IPC_RMID, nullptr);

    KernelCapture kernel;
    queue = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, event_thread_process,
                             reinterpret_cast<void*>(static_cast<intptr_t>(queue))),
              0);
    // Removal makes the reader's receive fail whether it is already waiting or has not yet called
    // it, so the thread must return within the deadline.
    event_queue_remove(queue);
    timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += 20;
    int joined = pthread_timedjoin_np(thread, nullptr, &deadline);
    if (joined != 0) pthread_detach(thread);
    EXPECT_EQ(joined, 0) << "the reader outlived its queue";
    msqid_ds state;
    // The queue id no longer exists after event_queue_remove.
    EXPECT_EQ(msgctl(queue, IPC_STAT, &state), -1);
}
