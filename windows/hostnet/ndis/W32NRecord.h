#pragma once
// The request record of the NDIS access library NORVANEW32N.DLL and the values it carries: the
// library's interface, which must keep its layout: 44 bytes in the 32-bit build (the answer
// buffer's address grows with the pointer size in the 64-bit build). Free of Windows headers,
// so that the platform's interface can name it.
#include <cstdint>

extern "C" {

#pragma pack(push, 4)
struct W32N_REQUEST {
    uint32_t status;      // 0 after a successful request
    uint8_t reserved[16]; // not written by callers
    uint32_t kind;        // W32N_REQUEST_QUERY or W32N_REQUEST_SET
    uint32_t oid;
    void* buffer; // the answer buffer
    uint32_t bufferLength;
    uint32_t bytesWritten;
    uint32_t bytesNeeded;
};
#pragma pack(pop)

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(W32N_REQUEST) == 44, "the request record is 44 bytes in the 32-bit build");
#endif

enum : uint32_t { W32N_REQUEST_QUERY = 0, W32N_REQUEST_SET = 1 };

// What callers ask: the medium, the link and the joined SSID.
enum : uint32_t {
    W32N_OID_GEN_PHYSICAL_MEDIUM = 0x00010202,
    W32N_OID_GEN_MEDIA_CONNECT_STATUS = 0x00010114,
    W32N_OID_802_11_SSID = 0x0D010102
};

} // extern "C"
