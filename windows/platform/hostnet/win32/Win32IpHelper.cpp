/*
 * Reads the adapter list through GetAdaptersInfo, loading iphlpapi.dll when called and freeing it
 * before returning. The result records how each step went (the library load, the sizing call, the
 * allocation and the read), so the caller can tell where a failure happened. Adapters are filled
 * in only when the read returns zero.
 */
#include "platform/hostnet/win32/Win32IpHelper.h"

// Windows headers in the order they need each other.
#include <winsock2.h>

#include <windows.h>

#include <iphlpapi.h>

namespace platform {

namespace {

typedef DWORD(WINAPI* GetAdaptersInfoFn)(PIP_ADAPTER_INFO, PULONG);

// Copies one adapter, cutting the hardware address to MAX_ADAPTER_ADDRESS_LENGTH bytes even when
// AddressLength claims more. It follows the Next links of the address and gateway lists; their
// first entries are inline, so each list gives at least one item.
IpAdapterRecord recordFrom(const IP_ADAPTER_INFO& info) {
    IpAdapterRecord record;
    record.name = info.AdapterName;
    const UINT macLength = info.AddressLength < MAX_ADAPTER_ADDRESS_LENGTH
                               ? info.AddressLength
                               : MAX_ADAPTER_ADDRESS_LENGTH;
    record.mac.assign(info.Address, info.Address + macLength);
    record.type = info.Type;
    record.dhcpEnabled = info.DhcpEnabled != 0;
    for (const IP_ADDR_STRING* entry = &info.IpAddressList; entry; entry = entry->Next)
        record.addresses.push_back({entry->IpAddress.String, entry->IpMask.String});
    for (const IP_ADDR_STRING* entry = &info.GatewayList; entry; entry = entry->Next)
        record.gateways.push_back(entry->IpAddress.String);
    return record;
}

} // namespace

AdaptersInfoResult Win32IpHelper::getAdaptersInfo() {
    AdaptersInfoResult result;
    HMODULE library = LoadLibraryA("iphlpapi.dll");
    if (!library) {
        result.load = IpHelperLoad::LibraryMissing;
        return result;
    }
    // Through the generic function pointer type, which any function type converts to cleanly.
    auto getAdaptersInfo = reinterpret_cast<GetAdaptersInfoFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "GetAdaptersInfo")));
    if (!getAdaptersInfo) {
        result.load = IpHelperLoad::FunctionMissing;
        FreeLibrary(library);
        return result;
    }
    ULONG size = 0;
    // The sizing call, made with no buffer, is expected to fail with a buffer-overflow error and
    // set size to what the read needs; its code and size are kept as reported.
    result.sizingError = getAdaptersInfo(nullptr, &size);
    result.sizeAfterSizing = size;
    // At least one record, so the second call has somewhere to write even when the first
    // reported nothing.
    const ULONG blockSize = size < sizeof(IP_ADAPTER_INFO) ? sizeof(IP_ADAPTER_INFO) : size;
    auto* block = static_cast<IP_ADAPTER_INFO*>(GlobalAlloc(GPTR, blockSize));
    if (block) {
        result.allocated = true;
        // size is reset to the block actually allocated, so the read is told how much room it has.
        size = blockSize;
        result.readError = getAdaptersInfo(block, &size);
        result.sizeAfterRead = size;
        if (result.readError == 0) {
            for (const IP_ADAPTER_INFO* info = block; info; info = info->Next)
                result.adapters.push_back(recordFrom(*info));
        }
        GlobalFree(block);
    }
    FreeLibrary(library);
    return result;
}

} // namespace platform
