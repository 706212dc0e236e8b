/*
 * Lays out one kernel message in the caller's buffer: a zeroed netlink header carrying the total
 * length and sender, the type and data length at offsets 16 and 20, then the data from offset 24.
 */
#include "kernel_message.h"

#include <linux/netlink.h>
#include <string.h>

int kernel_message_encode(unsigned char* out, size_t capacity, uint32_t type, const void* data,
                          size_t length, uint32_t sender) {
    if (type == 0 || length > kKernelDataMax || kKernelHeaderSize + length > capacity) return -1;
    nlmsghdr header;
    memset(&header, 0, sizeof header);
    header.nlmsg_len = static_cast<uint32_t>(kKernelHeaderSize + length);
    header.nlmsg_pid = sender;
    uint32_t data_length = static_cast<uint32_t>(length);
    memcpy(out, &header, sizeof header);
    // Example: type 8 with a 4-byte process id gives nlmsg_len 24 + 4 = 28.
    memcpy(out + kNetlinkHeaderSize, &type, 4);
    memcpy(out + kNetlinkHeaderSize + 4, &data_length, 4);
    if (length) memcpy(out + kKernelHeaderSize, data, length);
    return static_cast<int>(header.nlmsg_len);
}
