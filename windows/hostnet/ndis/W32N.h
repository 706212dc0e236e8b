#pragma once
// The NDIS access library NORVANEW32N.DLL: sends NDIS queries to a network adapter's driver
// without a driver of our own. The request record is the library's interface and must keep its
// layout: 44 bytes in the 32-bit build (the answer buffer's address grows with the pointer size
// in the 64-bit build).
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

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

#ifdef _WIN32
#ifdef W32N_BUILDING_LIBRARY
#define W32N_API __declspec(dllexport)
#else
#define W32N_API __declspec(dllimport)
#endif
// cdecl, so the 32-bit build exports and imports the plain names.
#define W32N_CALL __cdecl

// Opens "\Device\{adapter GUID}"; INVALID_HANDLE_VALUE (-1) when it cannot be opened.
W32N_API HANDLE W32N_CALL W32N_OpenAdapterA(LPCSTR deviceName);
// Returns 0 when the request was accepted; the record's status then tells the outcome. With
// wait 1 the call returns after the request completed; the overlapped record's event (the
// caller's) is signalled on completion.
W32N_API DWORD W32N_CALL W32N_MakeNdisRequest(HANDLE adapter, W32N_REQUEST* request,
                                              LPOVERLAPPED overlapped, DWORD wait);
W32N_API void W32N_CALL W32N_CloseAdapter(HANDLE adapter);
#endif
}
