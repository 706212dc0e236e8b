#include "platform/wifi/win32/Win32ProcessToken.h"

#include <windows.h>

namespace platform {

namespace {
// TOKEN_ELEVATION and its information class, which XP's headers lack.
struct TokenElevationRecord {
    DWORD elevated;
};
constexpr int kTokenElevationClass = 20;
} // namespace

bool Win32ProcessToken::elevated() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TokenElevationRecord record{};
    DWORD size = 0;
    const BOOL read = GetTokenInformation(token, TOKEN_INFORMATION_CLASS(kTokenElevationClass),
                                          &record, sizeof(record), &size);
    CloseHandle(token);
    return read && record.elevated != 0;
}

} // namespace platform
