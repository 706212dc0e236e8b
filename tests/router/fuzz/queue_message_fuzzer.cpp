// Queue messages as the event thread receives them: only well-formed items reach the kernel,
// each a known type with a 6-byte MAC (type 5 with none).
#include "event_queue.h"
#include "kernel_channel.h"
#include "kernel_message.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>

namespace {
int g_kernel = -1;

void attach_kernel() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds) != 0) abort();
    KernelLink link;
    kernel_link_use_socket(&link, fds[0]);
    kernel_channel_attach(&link);
    g_kernel = fds[1];
}

void check_sent_messages() {
    unsigned char message[2 * kKernelBufferSize];
    ssize_t size;
    while ((size = recv(g_kernel, message, sizeof message, MSG_DONTWAIT)) >= 0) {
        uint32_t type, length;
        memcpy(&type, message + kNetlinkHeaderSize, 4);
        memcpy(&length, message + kNetlinkHeaderSize + 4, 4);
        bool known = (type >= 1 && type <= 4) || type == 6 || type == 7;
        if (size != static_cast<ssize_t>(kKernelHeaderSize + length)) abort();
        if (!(type == kCommandStart && length == 0) && !(known && length == 6)) abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_kernel < 0) attach_kernel();
    if (size > sizeof(EventMessage::text)) return 0;
    event_message_handle(data, size);
    check_sent_messages();
    return 0;
}
