#include "platform/win32/TokenElevation.h"

#include <windows.h>

namespace platform {

namespace {
// TOKEN_ELEVATION and its information class, which XP's headers lack; XP refuses the class.
struct TokenElevationRecord {
    DWORD elevated;
};
constexpr int kTokenElevationClass = 20;
} // namespace

bool readTokenElevation(bool& elevated) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TokenElevationRecord record{};
    DWORD size = 0;
    const BOOL read = GetTokenInformation(token, TOKEN_INFORMATION_CLASS(kTokenElevationClass),
                                          &record, sizeof(record), &size);
    CloseHandle(token);
    if (!read) return false;
    elevated = record.elevated != 0;
    return true;
}

} // namespace platform
