#pragma once
// The NDIS access library NORVANEW32N.DLL: sends NDIS queries to a network adapter's driver
// without a driver of our own.
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

#include "hostnet/ndis/W32NRecord.h"

extern "C" {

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
