/*
 * Keeps the one kernel link and sends commands over it, encoding each into a shared buffer under a
 * lock so that messages from the main and event threads never mix; the link must be attached
 * before the first send.
 */
#include "kernel_channel.h"

#include "kernel_message.h"

#include <pthread.h>
#include <unistd.h>

namespace {
KernelLink g_link;
// Both threads build their messages in this one buffer.
pthread_mutex_t g_send_lock = PTHREAD_MUTEX_INITIALIZER;
unsigned char g_send_buffer[kKernelBufferSize];
} // namespace

void kernel_channel_attach(const KernelLink* link) {
    g_link = *link;
}

int netlink_data_send(int type, const void* data, int length) {
    if (type <= 0 || length < 0) return -1;
    pthread_mutex_lock(&g_send_lock);
    int size = kernel_message_encode(g_send_buffer, sizeof g_send_buffer, type, data, length,
                                     static_cast<uint32_t>(getpid()));
    int sent = -1;
    if (size > 0) sent = static_cast<int>(kernel_link_send(&g_link, g_send_buffer, size));
    pthread_mutex_unlock(&g_send_lock);
    return sent < 0 ? -1 : sent;
}
