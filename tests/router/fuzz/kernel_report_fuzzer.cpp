// Kernel reports as guestwatch receives them: a netlink header, then "interface>MAC" text,
// handled against a store of their own; every rule placed must name a well-formed MAC.
#include "fuzz_store.h"
#include "guest_lists.h"
#include "kernel_message.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_folder();
    if (size <= kNetlinkHeaderSize || size > kKernelBufferSize) return 0;
    static char received[kKernelBufferSize + 1];
    memset(received, 0, sizeof received);
    memcpy(received, data, size);
    check_mac(received + kNetlinkHeaderSize);
    return 0;
}
