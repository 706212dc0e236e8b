/*
 * Looks up top-level windows by class and child controls by the name kit::win32::nameOf gives
 * them. EnumWindows and EnumChildWindows callbacks report back through a context struct or vector
 * passed as the LPARAM.
 */
#include "WindowFinder.h"

#include "kit/win32/WindowNames.h"

#include <algorithm>
#include <cwchar>

namespace {

struct FormSearch {
    std::wstring className;
    // Counts down as matching windows pass; the window where it reaches 0 is taken whether it is
    // visible or not.
    int nth = 0; // 0: the first visible one
    HWND visible = nullptr;
    HWND hidden = nullptr;
};

BOOL CALLBACK matchForm(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<FormSearch*>(context);
    if (windowClassOf(window) != search.className) return TRUE;
    if (search.nth > 0) {
        // For nth 2, the first match lowers it to 1 and enumeration goes on; the second lowers it
        // to 0 and ends the enumeration.
        if (--search.nth > 0) return TRUE;
        search.visible = window;
        return FALSE;
    }
    if (IsWindowVisible(window)) {
        search.visible = window;
        return FALSE;
    }
    // Only the first hidden match is kept, as the fallback when no visible one turns up.
    if (!search.hidden) search.hidden = window;
    return TRUE;
}

BOOL CALLBACK collectNamed(HWND window, LPARAM context) {
    if (!kit::win32::nameOf(window).empty())
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

} // namespace

std::wstring windowClassOf(HWND window) {
    wchar_t name[256];
    int length = GetClassNameW(window, name, 256);
    // GetClassNameW returns 0 on failure, which gives an empty name.
    return std::wstring(name, length > 0 ? length : 0);
}

std::wstring textOf(HWND window) {
    DWORD_PTR length = 0;
    // The timeout and SMTO_ABORTIFHUNG stop a hung target from blocking the driver for more than 5
    // seconds per message.
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    // The extra character holds the terminator; if the copy fails, copied stays 0 and the text is
    // empty.
    text.resize(copied);
    return text;
}

HWND findForm(const std::wstring& className) {
    FormSearch search{className};
    // "Class#N" is the n-th window of a class; system classes ("#32770") begin with the mark.
    const size_t mark = className.find(L'#', 1);
    if (mark != std::wstring::npos) {
        search.className = className.substr(0, mark);
        // _wtoi gives 0 for "X#0" or "X#abc", which max raises to 1, the first match.
        search.nth = std::max(1, _wtoi(className.c_str() + mark + 1));
    }
    EnumWindows(matchForm, reinterpret_cast<LPARAM>(&search));
    return search.visible ? search.visible : search.hidden;
}

std::vector<HWND> namedControls(HWND form) {
    std::vector<HWND> found;
    EnumChildWindows(form, collectNamed, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND findControl(HWND form, const std::wstring& name) {
    for (HWND window : namedControls(form))
        if (kit::win32::nameOf(window) == name) return window;
    return nullptr;
}
