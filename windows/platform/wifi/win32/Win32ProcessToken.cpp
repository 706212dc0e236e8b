/*
 * Elevated only when the token can be read and it says elevated.
 */
#include "platform/wifi/win32/Win32ProcessToken.h"

#include "platform/win32/TokenElevation.h"

namespace platform {

bool Win32ProcessToken::elevated() {
    bool elevated = false;
    return readTokenElevation(elevated) && elevated;
}

} // namespace platform
