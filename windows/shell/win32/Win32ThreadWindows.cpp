/*
 * Wraps the Win32 calls that list the current thread's windows, read their class names and swap a
 * window's procedure. sessionTable is a single file-level pointer that each install overwrites.
 * The replacement procedure uses it to find the procedure it replaced. installSessionEndProcedure
 * returns the old procedure, which the caller keeps for restoreProcedure.
 */
#include "shell/win32/Win32ThreadWindows.h"

#include <windows.h>

namespace {
// One table serves every window subclassed here; the table from the latest install is the one
// used.
const WindowSubclassTable* sessionTable = nullptr;

LRESULT CALLBACK sessionEndProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The session-end query is answered with 1 without reaching the replaced procedure.
    if (message == WM_QUERYENDSESSION) return 1;
    const auto original = sessionTable->originalOf(reinterpret_cast<WindowHandle>(window));
    // A window missing from the table gets 0 instead of a forwarded call.
    if (!original) return 0;
    return CallWindowProcW(reinterpret_cast<WNDPROC>(*original), window, message, wParam, lParam);
}

// Appends each handle to the vector passed through LPARAM; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(
        reinterpret_cast<WindowHandle>(window));
    return TRUE;
}
} // namespace

std::vector<WindowHandle> Win32ThreadWindows::list() {
    std::vector<WindowHandle> windows;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Win32ThreadWindows::className(WindowHandle window) {
    // The zeroed buffer makes a failed call yield an empty string.
    char name[256] = {};
    GetClassNameA(reinterpret_cast<HWND>(window), name, 255);
    return name;
}

WindowProcedure Win32ThreadWindows::installSessionEndProcedure(WindowHandle window,
                                                               const WindowSubclassTable& table) {
    // The table is stored before the swap, so it is in place before the new procedure can receive
    // a message.
    sessionTable = &table;
    return static_cast<WindowProcedure>(
        SetWindowLongPtrW(reinterpret_cast<HWND>(window), GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(sessionEndProcedure)));
}

void Win32ThreadWindows::restoreProcedure(WindowHandle window, WindowProcedure original) {
    SetWindowLongPtrW(reinterpret_cast<HWND>(window), GWLP_WNDPROC,
                      static_cast<LONG_PTR>(original));
}
