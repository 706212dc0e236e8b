/*
 * Keeps a window's name as a global atom whose number sits in a window property, and reads or
 * frees it again.
 */
#include "kit/win32/WindowNames.h"

namespace kit {
namespace win32 {

void attachName(HWND window, const std::wstring& name) {
    ATOM atom = GlobalAddAtomW(name.c_str());
    if (atom)
        SetPropW(window, kNameProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(atom)));
}

void detachName(HWND window) {
    HANDLE value = RemovePropW(window, kNameProperty);
    if (value) GlobalDeleteAtom(static_cast<ATOM>(reinterpret_cast<uintptr_t>(value)));
}

std::wstring nameOf(HWND window) {
    auto atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(GetPropW(window, kNameProperty)));
    if (!atom) return {};
    // An atom name holds at most 255 characters, so 256 fits any name with its terminator.
    wchar_t name[256];
    UINT length = GlobalGetAtomNameW(atom, name, 256);
    return std::wstring(name, length);
}

} // namespace win32
} // namespace kit
