/*
 * Encrypts and decrypts bytes with the Windows data protection API and never lets it show a
 * prompt. In both directions the system's output is copied to the caller, then wiped and freed.
 * unprotect routes the plain text through one more vector on the way.
 */
#include "platform/win32/Win32DataProtection.h"

// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <wincrypt.h>

namespace platform {

namespace {
// Copies the system's output and wipes and frees its memory.
void takeBlob(DATA_BLOB& result, std::vector<uint8_t>& out) {
    out.assign(result.pbData, result.pbData + result.cbData);
    SecureZeroMemory(result.pbData, result.cbData);
    LocalFree(result.pbData);
}
} // namespace

bool Win32DataProtection::protect(const std::string& plain, std::vector<uint8_t>& blob) {
    // The API takes non-const pointers but only reads this input.
    DATA_BLOB in{DWORD(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB result{};
    // An empty description is stored with the blob.
    if (!CryptProtectData(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &result))
        return false;
    takeBlob(result, blob);
    return true;
}

bool Win32DataProtection::unprotect(const std::vector<uint8_t>& blob, std::string& plain) {
    DATA_BLOB in{DWORD(blob.size()), const_cast<BYTE*>(blob.data())};
    DATA_BLOB result{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &result))
        return false;
    std::vector<uint8_t> bytes;
    takeBlob(result, bytes);
    plain.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace platform
