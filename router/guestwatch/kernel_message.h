#pragma once

#include <stddef.h>
#include <stdint.h>

// Messages to the kernel: a netlink header, the command type and the data length (both 4 bytes
// in the router's own byte order), then the data.
constexpr size_t kKernelBufferSize = 1040;
constexpr size_t kNetlinkHeaderSize = 16;
constexpr size_t kKernelHeaderSize = kNetlinkHeaderSize + 8;
constexpr size_t kKernelDataMax = kKernelBufferSize - kKernelHeaderSize; // 1016

// Command types shared with the kernel, named by what the daemon sends in them; the daemon
// only carries types 1 to 4.
enum KernelCommand : uint32_t {
    kCommandStart = 5,         // no data
    kCommandListOneGuest = 6,  // MAC of a guest in list 1
    kCommandListZeroGuest = 7, // MAC of a guest in list 0
    kCommandProcessId = 8,
    kCommandGuestMode = 9, // 1 in mode 6, else 0
};

// Builds one message into out. Returns its length, or -1 for type 0, for data over
// kKernelDataMax bytes or when out is too small.
int kernel_message_encode(unsigned char* out, size_t capacity, uint32_t type, const void* data,
                          size_t length, uint32_t sender);
