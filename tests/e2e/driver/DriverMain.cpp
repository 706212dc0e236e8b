// The end-to-end tests' hands and eyes: a Win32 program run under Wine next to the utility. It
// finds forms by window class and controls by their model name, reads, types, clicks and
// sends messages, and answers with its exit code: 0 done or true, 1 not so (or timed out),
// 2 wrong use.
#include "ListViewReader.h"
#include "ServedCommands.h"
#include "WindowFinder.h"
#include "kit/win32/WindowNames.h"

#include <iphlpapi.h>
#include <windows.h>

#include <commctrl.h>
#include <sddl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The wait used for control lookups and for every command whose optional MS argument is absent.
constexpr DWORD kDefaultTimeoutMs = 10000;
constexpr DWORD kPollMs = 100;

using Args = std::vector<std::wstring>;

// With a length of -1 the measured size counts the terminating null, hence size - 1 bytes; a
// failed conversion (size 0) gives an empty string.
std::string utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

// Flushed at once, so the harness reading a pipe sees each answer line as soon as the command
// prints it.
void print(const std::wstring& line) {
    std::printf("%s\n", utf8(line).c_str());
    std::fflush(stdout);
}

// Also appended to the file named by E2E_REMARKS, where the harness finds why a step failed.
void complain(const std::wstring& line) {
    print(L"driver: " + line);
    const wchar_t* remarks = _wgetenv(L"E2E_REMARKS");
    if (!remarks) return;
    if (FILE* file = _wfopen(remarks, L"ab")) {
        std::fprintf(file, "driver: %s\n", utf8(line).c_str());
        std::fclose(file);
    }
}

// wcstoul gives 0 for text that is no number, so "abc" makes waitFor check once and then give up.
DWORD timeoutArg(const Args& args, size_t index) {
    return args.size() > index ? static_cast<DWORD>(std::wcstoul(args[index].c_str(), nullptr, 10))
                               : kDefaultTimeoutMs;
}

// Polls `check` until it holds or the time is up.
bool waitFor(DWORD timeoutMs, const std::function<bool()>& check) {
    // The unsigned subtraction stays right when the tick count wraps. The check runs before the
    // time test, so a timeout of 0 still gets one check.
    DWORD start = GetTickCount();
    for (;;) {
        if (check()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollMs);
    }
}

HWND visibleForm(const std::wstring& className) {
    HWND form = findForm(className);
    return form && IsWindowVisible(form) ? form : nullptr;
}

// The control, waiting for its form (visible or not) and for the control itself.
HWND control(const std::wstring& formClass, const std::wstring& name, DWORD timeoutMs) {
    // The lookup repeats until the timeout because the form or its control may still be under
    // construction when the command starts.
    HWND found = nullptr;
    waitFor(timeoutMs, [&] {
        HWND form = findForm(formClass);
        found = form ? findControl(form, name) : nullptr;
        return found != nullptr;
    });
    if (!found) complain(L"no control " + name + L" in " + formClass);
    return found;
}

// Check boxes and radio buttons have the Button class too, so they also get BM_CLICK.
bool isButton(HWND window) {
    return _wcsicmp(windowClassOf(window).c_str(), L"Button") == 0;
}

// WM_COMMAND carries the control id and notification code in wParam and the control's handle in
// lParam, as a control reports to its parent.
void notifyParent(HWND window, WORD code) {
    PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
                 reinterpret_cast<LPARAM>(window));
}

int waitCommand(const Args& args) {
    if (waitFor(timeoutArg(args, 1), [&] { return visibleForm(args[0]) != nullptr; })) return 0;
    complain(L"no visible " + args[0]);
    return 1;
}

int goneCommand(const Args& args) {
    // A class with no window at all also counts as gone.
    if (waitFor(timeoutArg(args, 1), [&] { return visibleForm(args[0]) == nullptr; })) return 0;
    complain(args[0] + L" is still visible");
    return 1;
}

int textCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // Prints the text as it is at this moment, without waiting for any content.
    print(textOf(window));
    return 0;
}

int expectText(const Args& args, bool whole) {
    DWORD timeout = timeoutArg(args, 3);
    // The same timeout is spent twice, first on finding the control and then on the text, so the
    // command can wait up to twice MS.
    HWND window = control(args[0], args[1], timeout);
    if (!window) return 1;
    std::wstring seen;
    // seen keeps the last text read, so the complaint shows what the control held when the time
    // ran out.
    bool ok = waitFor(timeout, [&] {
        seen = textOf(window);
        return whole ? seen == args[2] : seen.find(args[2]) != std::wstring::npos;
    });
    if (!ok) complain(args[1] + L" shows \"" + seen + L"\", expected \"" + args[2] + L"\"");
    return ok ? 0 : 1;
}

int typeCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // One WM_CHAR per UTF-16 unit with repeat count 1. The 5 s abort-if-hung timeout keeps a stuck
    // target from holding the driver.
    for (wchar_t character : args[2])
        SendMessageTimeoutW(window, WM_CHAR, character, 1, SMTO_ABORTIFHUNG, 5000, nullptr);
    return 0;
}

int clearCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // WM_SETTEXT replaces the text in one step, with no per-character messages reaching the
    // control.
    SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG,
                        5000, nullptr);
    return 0;
}

int clickCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // Posted: the click may open a modal loop that would hold a sent message.
    if (isButton(window))
        PostMessageW(window, BM_CLICK, 0, 0);
    else
        notifyParent(window, STN_CLICKED);
    return 0;
}

int selectCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's pick would cause
    // is posted afterwards.
    SendMessageTimeoutW(window, CB_SETCURSEL, std::wcstol(args[2].c_str(), nullptr, 10), 0,
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    notifyParent(window, CBN_SELCHANGE);
    return 0;
}

// Picks a page control's tab (counting the visible tabs) as the user's click does: the tab
// control tells its parent the selection changed.
int tabCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    PostMessageW(window, TCM_SETCURFOCUS, std::wcstoul(args[2].c_str(), nullptr, 10), 0);
    return 0;
}

int keyCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    auto key = static_cast<WPARAM>(std::wcstoul(args[2].c_str(), nullptr, 10));
    // The key-down lParam holds repeat count 1. The key-up value also sets the previous-state and
    // transition bits, as a real release does.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
    return 0;
}

// Presses a key in the visible message box (class "#32770"), as the user does at its button.
int boxKeyCommand(const Args& args) {
    HWND box = nullptr;
    if (!waitFor(kDefaultTimeoutMs, [&] { return (box = visibleForm(L"#32770")) != nullptr; }))
        return 1;
    // The key goes to the OK button when the box has one, else to the box itself.
    HWND target = GetDlgItem(box, IDOK);
    if (!target) target = box;
    auto key = static_cast<WPARAM>(std::wcstoul(args[0].c_str(), nullptr, 10));
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
    return 0;
}

// Clicks a button of the visible message box by its command id (IDYES 6, IDNO 7, ...).
int boxClickCommand(const Args& args) {
    HWND box = nullptr;
    if (!waitFor(kDefaultTimeoutMs, [&] { return (box = visibleForm(L"#32770")) != nullptr; })) {
        complain(L"no message box");
        return 1;
    }
    // The id is read as a decimal number, for example 6 for IDYES.
    HWND button = GetDlgItem(box, std::wcstol(args[0].c_str(), nullptr, 10));
    if (!button) {
        complain(L"the message box has no button " + args[0]);
        return 1;
    }
    PostMessageW(button, BM_CLICK, 0, 0);
    return 0;
}

int stateCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    // Example output: "visible=1 enabled=0 checked=1"; BM_GETCHECK gives 0 for unchecked, 1 for
    // checked and 2 for indeterminate.
    std::wstring line = L"visible=" + std::to_wstring(IsWindowVisible(window) ? 1 : 0) +
                        L" enabled=" + std::to_wstring(IsWindowEnabled(window) ? 1 : 0);
    if (isButton(window))
        line += L" checked=" + std::to_wstring(SendMessageW(window, BM_GETCHECK, 0, 0));
    if (_wcsicmp(windowClassOf(window).c_str(), PROGRESS_CLASSW) == 0)
        line += L" position=" + std::to_wstring(SendMessageW(window, PBM_GETPOS, 0, 0));
    print(line);
    return 0;
}

int rowsCommand(const Args& args) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    for (const auto& row : readListView(window)) {
        std::wstring line;
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? L"\t" : L"") + row[i];
        print(line);
    }
    return 0;
}

// Clicks (or double-clicks) a list view row in its label, as the user does: the row's place is
// read through the list's own message, with the rectangle in the list's process.
enum class RowClick { Left, Double, Right };

int rowCommand(const Args& args, RowClick kind) {
    HWND window = control(args[0], args[1], kDefaultTimeoutMs);
    if (!window) return 1;
    const int row = std::wcstol(args[2].c_str(), nullptr, 10);
    RECT cell = {};
    // For LVM_GETITEMRECT the left member goes in as the part wanted (the label) and the rectangle
    // comes back in the whole RECT.
    cell.left = LVIR_LABEL;
    DWORD_PTR ok = 0;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    // The message's pointer must be valid in the list's process, so the RECT is copied into memory
    // allocated there and read back after the message.
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (!process) return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof cell, MEM_COMMIT, PAGE_READWRITE);
    WriteProcessMemory(process, remote, &cell, sizeof cell, nullptr);
    SendMessageTimeoutW(window, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(remote),
                        SMTO_ABORTIFHUNG, 5000, &ok);
    ReadProcessMemory(process, remote, &cell, sizeof cell, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    // ok is the message's result, which stays 0 when there is no such row or the message was not
    // answered in 5 s.
    if (!ok) {
        complain(L"no row " + args[2]);
        return 1;
    }
    // The click lands 4 pixels inside the label's left edge at its vertical middle, in the list's
    // client coordinates.
    const LPARAM at = MAKELPARAM(cell.left + 4, (cell.top + cell.bottom) / 2);
    if (kind == RowClick::Right) {
        PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
        PostMessageW(window, WM_RBUTTONUP, 0, at);
        return 0;
    }
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    if (kind == RowClick::Double) {
        // Down, up, double-click, up is the sequence a real double click produces, so the list
        // handles the second press as a double click.
        PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageW(window, WM_LBUTTONUP, 0, at);
    }
    return 0;
}

// Presses keys, one after the other, in the open popup menu (class "#32768").
int menuKeysCommand(const Args& args) {
    HWND menu = nullptr;
    if (!waitFor(kDefaultTimeoutMs, [&] { return (menu = visibleForm(L"#32768")) != nullptr; })) {
        complain(L"no open menu");
        return 1;
    }
    for (const std::wstring& arg : args) {
        // Each argument is a decimal virtual-key code, posted in the given order.
        auto key = static_cast<WPARAM>(std::wcstoul(arg.c_str(), nullptr, 10));
        PostMessageW(menu, WM_KEYDOWN, key, 1);
        PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
    return 0;
}

int rectCommand(const Args& args) {
    HWND form = findForm(args[0]);
    if (!form) {
        complain(L"no " + args[0]);
        return 1;
    }
    RECT outer = {};
    // Screen coordinates; the form is measured even when it is hidden.
    GetWindowRect(form, &outer);
    print(std::to_wstring(outer.left) + L" " + std::to_wstring(outer.top) + L" " +
          std::to_wstring(outer.right) + L" " + std::to_wstring(outer.bottom));
    return 0;
}

double millisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // Counter ticks divided by ticks per second: 3,000,000 ticks at 10 MHz give 300.0 ms.
    return (now.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart;
}

void printMilliseconds(double ms) {
    wchar_t line[32];
    // One decimal place, for example "12.3 ms".
    swprintf(line, 32, L"%.1f ms", ms);
    print(line);
}

// Presses Escape in the window, as the user does, and times it until the window is gone.
int closeTimeCommand(const Args& args) {
    HWND form = visibleForm(args[0]);
    if (!form) {
        complain(L"no visible " + args[0]);
        return 1;
    }
    LARGE_INTEGER pressed;
    QueryPerformanceCounter(&pressed);
    PostMessageW(form, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(form, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    // Polled every millisecond so that the time measured stays close to the moment the window
    // hides; the MS limit defaults to 10 s.
    while (IsWindowVisible(form)) {
        if (millisecondsSince(pressed) > timeoutArg(args, 1)) {
            complain(args[0] + L" is still open");
            return 1;
        }
        Sleep(1);
    }
    printMilliseconds(millisecondsSince(pressed));
    return 0;
}

// Chooses the last entry (Exit) of the open popup menu and times it until the utility's process
// has ended.
int exitTimeCommand(const Args& args) {
    HWND menu = nullptr;
    HWND main = findForm(L"TFormMain");
    // The MS argument bounds only the wait for the menu; the wait for the process to end is a
    // fixed 30 s.
    if (!main ||
        !waitFor(timeoutArg(args, 0), [&] { return (menu = visibleForm(L"#32768")) != nullptr; })) {
        complain(L"no utility or no open menu");
        return 1;
    }
    DWORD id = 0;
    GetWindowThreadProcessId(main, &id);
    // SYNCHRONIZE is the only access the wait on the process needs.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process) {
        complain(L"the utility's process cannot be watched");
        return 1;
    }
    LARGE_INTEGER chosen;
    QueryPerformanceCounter(&chosen);
    // Up on a menu with no highlighted entry moves to its last entry, and Return chooses it.
    for (WPARAM key : {VK_UP, VK_RETURN}) {
        PostMessageW(menu, WM_KEYDOWN, key, 1);
        PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
    const bool ended = WaitForSingleObject(process, 30000) == WAIT_OBJECT_0;
    const double spent = millisecondsSince(chosen);
    CloseHandle(process);
    if (!ended) {
        complain(L"the utility did not end within 30 s");
        return 1;
    }
    printMilliseconds(spent);
    return 0;
}

// "at=LEFT,TOP,WIDTHxHEIGHT": where a window is on the screen.
std::wstring placeOf(HWND window) {
    RECT at = {};
    GetWindowRect(window, &at);
    // Example: a 300 by 200 window at 10, 20 gives "at=10,20,300x200".
    return L"at=" + std::to_wstring(at.left) + L"," + std::to_wstring(at.top) + L"," +
           std::to_wstring(at.right - at.left) + L"x" + std::to_wstring(at.bottom - at.top);
}

int dumpCommand(const Args& args) {
    HWND form = findForm(args[0]);
    if (!form) {
        complain(L"no " + args[0]);
        return 1;
    }
    // Topmost is read from the extended style bits.
    const bool topmost = (GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    print(args[0] + L" visible=" + std::to_wstring(IsWindowVisible(form) ? 1 : 0) + L" enabled=" +
          std::to_wstring(IsWindowEnabled(form) ? 1 : 0) + L" topmost=" +
          std::to_wstring(topmost ? 1 : 0) + L" " + placeOf(form) + L" \"" + textOf(form) + L"\"");
    // Only the controls that carry a model name are listed, each with its class and text.
    for (HWND window : namedControls(form))
        print(L"  " + kit::win32::nameOf(window) + L" [" + windowClassOf(window) + L"] visible=" +
              std::to_wstring(IsWindowVisible(window) ? 1 : 0) + L" \"" + textOf(window) + L"\"");
    return 0;
}

int sendCommand(const Args& args, UINT message) {
    HWND form = findForm(args[0]);
    if (!form) {
        complain(L"no " + args[0]);
        return 1;
    }
    auto wParam =
        static_cast<WPARAM>(args.size() > 1 ? std::wcstoul(args[1].c_str(), nullptr, 0) : 0);
    DWORD_PTR result = 0;
    // A device change is answered only after the adapter refreshes and their settling waits.
    constexpr UINT kAnswerTimeoutMs = 90000;
    // Unlike the other commands this one waits for the answer, and prints the value the form
    // returned.
    if (!SendMessageTimeoutW(form, message, wParam, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &result)) {
        complain(L"the message was not answered");
        return 1;
    }
    print(std::to_wstring(result));
    return 0;
}

int closeCommand(const Args& args) {
    HWND form = findForm(args[0]);
    if (!form) {
        complain(L"no " + args[0]);
        return 1;
    }
    // Posted, so the command returns without waiting for the form's reaction.
    PostMessageW(form, WM_CLOSE, 0, 0);
    return 0;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    print(windowClassOf(window) + L" visible=" + std::to_wstring(IsWindowVisible(window) ? 1 : 0) +
          L" " + placeOf(window) + L" \"" + textOf(window) + L"\"");
    // TRUE keeps the enumeration going to the last top-level window.
    return TRUE;
}

// The tray icon's callback: the kit's notification message (WM_APP + 1) with the mouse event,
// posted to the utility's helper windows, as the shell does; the other helper ignores it.
struct TrayCallback {
    // The utility's process id, taken from its main form; only helper windows of this process are
    // targeted.
    DWORD process;
    // WM_LBUTTONUP or WM_RBUTTONUP, passed as lParam just as the shell reports the mouse event.
    LPARAM mouseEvent;
};

BOOL CALLBACK postTrayCallback(HWND window, LPARAM context) {
    const auto& callback = *reinterpret_cast<const TrayCallback*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A window is targeted only when both its process and its class match, so other programs'
    // helper windows are left alone.
    if (process == callback.process && windowClassOf(window) == L"TPUtilWindow")
        PostMessageW(window, WM_APP + 1, 1, callback.mouseEvent);
    return TRUE;
}

int trayCommand(const Args& args) {
    HWND main = findForm(L"TFormMain");
    if (!main) {
        complain(L"no TFormMain");
        return 1;
    }
    // Any argument other than "right" gives a left click.
    TrayCallback callback{0, args[0] == L"right" ? WM_RBUTTONUP : WM_LBUTTONUP};
    GetWindowThreadProcessId(main, &callback.process);
    EnumWindows(postTrayCallback, reinterpret_cast<LPARAM>(&callback));
    return 0;
}

int windowsCommand(const Args&) {
    EnumWindows(printWindow, 0);
    return 0;
}

int adaptersCommand(const Args&) {
    ULONG size = 0;
    // The first call, with no buffer, only reports the size needed; at least one byte is allocated
    // so data() is usable.
    GetAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer(size ? size : 1);
    auto* first = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    // Also returns 1 when the system has no adapters, since the call then fails.
    if (GetAdaptersInfo(first, &size) != ERROR_SUCCESS) return 1;
    // Only the first address and first gateway of each adapter are printed.
    for (IP_ADAPTER_INFO* adapter = first; adapter; adapter = adapter->Next)
        std::printf("%s %s gateway %s type %u\n", adapter->AdapterName,
                    adapter->IpAddressList.IpAddress.String, adapter->GatewayList.IpAddress.String,
                    static_cast<unsigned>(adapter->Type));
    return 0;
}

// The access list of a key under HKEY_LOCAL_MACHINE (this program's registry view): a line
// "allow|deny SID MASK" per entry.
int keyAccessCommand(const Args& args) {
    HKEY key = nullptr;
    // READ_CONTROL is the only access reading the key's access list needs.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, args[0].c_str(), 0, READ_CONTROL, &key) !=
        ERROR_SUCCESS) {
        complain(L"cannot open " + args[0]);
        return 1;
    }
    DWORD size = 0;
    // The first call reports the descriptor size; the second reads it.
    RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
    std::vector<unsigned char> descriptor(size ? size : 1);
    BOOL present = FALSE, defaulted = FALSE;
    PACL acl = nullptr;
    bool read = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor.data(), &size) ==
                    ERROR_SUCCESS &&
                GetSecurityDescriptorDacl(descriptor.data(), &present, &acl, &defaulted) &&
                present && acl;
    RegCloseKey(key);
    if (!read) {
        complain(L"cannot read the access list of " + args[0]);
        return 1;
    }
    for (DWORD i = 0; i < acl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(acl, i, &entry)) continue;
        auto* header = static_cast<ACE_HEADER*>(entry);
        // Other entry kinds, such as audit or object entries, are skipped without a line.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE && header->AceType != ACCESS_DENIED_ACE_TYPE)
            continue;
        // Both kinds share the layout: header, mask, SID.
        auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        LPWSTR sid = nullptr;
        if (!ConvertSidToStringSidW(&ace->SidStart, &sid)) continue;
        wchar_t mask[16];
        swprintf(mask, 16, L"0x%08lx", static_cast<unsigned long>(ace->Mask));
        print(std::wstring(header->AceType == ACCESS_ALLOWED_ACE_TYPE ? L"allow " : L"deny ") +
              sid + L" " + mask);
        // ConvertSidToStringSidW allocates the text with LocalAlloc, hence LocalFree.
        LocalFree(sid);
    }
    return 0;
}

// Starts a program through the shell, as the utility starts the router's setup program, and
// waits for it to end.
int runCommand(const Args& args) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    // NOCLOSEPROCESS hands back the process handle to wait on; NO_UI keeps the shell from showing
    // error dialogs.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpFile = args[0].c_str();
    info.lpParameters = args.size() > 1 ? args[1].c_str() : nullptr;
    info.nShow = SW_SHOWNORMAL;
    // No handle means there is no process to wait on, so this is treated as a failed start.
    if (!ShellExecuteExW(&info) || !info.hProcess) {
        complain(L"cannot start " + args[0]);
        return 1;
    }
    DWORD code = 1;
    bool ended = WaitForSingleObject(info.hProcess, timeoutArg(args, 2)) == WAIT_OBJECT_0 &&
                 GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    if (!ended) complain(args[0] + L" did not end");
    // The exit code is printed even when the program did not end, and then stays at 1.
    print(std::to_wstring(code));
    return ended && code == 0 ? 0 : 1;
}

struct Command {
    // Fewer arguments than this make the driver print usage and exit with 2.
    size_t minArgs;
    // The argument synopsis and a description, printed after the command's name.
    const wchar_t* usage;
    // Gets the arguments without the command word and returns the exit code.
    std::function<int(const Args&)> run;
    bool acts = false; // it clicks, types or sends, as a user would
};

const std::map<std::wstring, Command>& commands() {
    // Built once, on the first call; the map's order makes usage list the commands alphabetically.
    static const std::map<std::wstring, Command> table = {
        {L"wait", {1, L"FORM [MS]: a visible window of the class", waitCommand}},
        {L"gone", {1, L"FORM [MS]: no visible window of the class", goneCommand}},
        {L"text", {2, L"FORM NAME: prints the control's text", textCommand}},
        {L"expect",
         {3, L"FORM NAME TEXT [MS]: the text becomes TEXT",
          [](const Args& a) { return expectText(a, true); }}},
        {L"contains",
         {3, L"FORM NAME TEXT [MS]: the text comes to contain TEXT",
          [](const Args& a) { return expectText(a, false); }}},
        {L"type", {3, L"FORM NAME TEXT: types the characters", typeCommand, true}},
        {L"clear", {2, L"FORM NAME: empties a text field", clearCommand, true}},
        {L"click", {2, L"FORM NAME: clicks a button or label", clickCommand, true}},
        {L"select", {3, L"FORM NAME INDEX: picks a drop-down entry", selectCommand, true}},
        {L"key", {3, L"FORM NAME VK: presses a key in the control", keyCommand, true}},
        {L"tab", {3, L"FORM NAME INDEX: picks a page control's visible tab", tabCommand, true}},
        {L"state",
         {2, L"FORM NAME: prints visible, enabled, checked (a progress bar: position)",
          stateCommand}},
        {L"boxkey", {1, L"VK: presses a key in the visible message box", boxKeyCommand, true}},
        {L"boxclick",
         {1, L"ID: clicks the visible message box's button of that id", boxClickCommand, true}},
        {L"rows", {2, L"FORM NAME: prints a list view's rows", rowsCommand}},
        {L"row",
         {3, L"FORM NAME INDEX: clicks a list view's row",
          [](const Args& a) { return rowCommand(a, RowClick::Left); }, true}},
        {L"dblrow",
         {3, L"FORM NAME INDEX: double-clicks a list view's row",
          [](const Args& a) { return rowCommand(a, RowClick::Double); }, true}},
        {L"rightrow",
         {3, L"FORM NAME INDEX: right-clicks a list view's row",
          [](const Args& a) { return rowCommand(a, RowClick::Right); }, true}},
        {L"menukeys", {1, L"VK...: presses keys in the open popup menu", menuKeysCommand, true}},
        {L"rect", {1, L"FORM: prints the window's left top right bottom", rectCommand}},
        {L"closetime",
         {1, L"FORM [MS]: presses Escape in the window, prints how long until it is gone",
          closeTimeCommand, true}},
        {L"exittime",
         {0, L"[MS]: chooses Exit in the open tray menu, prints how long until the utility ended",
          exitTimeCommand, true}},
        {L"dump",
         {1, L"FORM: prints the form (shown, enabled, topmost, place) and its named controls",
          dumpCommand}},
        {L"devicechange",
         {2, L"FORM EVENT: sends WM_DEVICECHANGE, prints the answer",
          [](const Args& a) { return sendCommand(a, WM_DEVICECHANGE); }, true}},
        {L"queryend",
         {1, L"FORM: sends WM_QUERYENDSESSION, prints the answer",
          [](const Args& a) { return sendCommand(a, WM_QUERYENDSESSION); }, true}},
        {L"layout",
         {1, L"FORM: the form checks its layout into KIT_LAYOUT_CHECK, prints the findings",
          [](const Args& a) { return sendCommand(a, RegisterWindowMessageW(L"KitLayoutCheck")); },
          true}},
        {L"close", {1, L"FORM: asks the window to close", closeCommand, true}},
        {L"tray", {1, L"left|right: clicks the utility's tray icon", trayCommand, true}},
        {L"windows", {0, L": prints every top-level window", windowsCommand}},
        {L"adapters",
         {0, L": prints the network adapters (name, address, gateway, type)", adaptersCommand}},
        {L"keyaccess", {1, L"KEY: prints the access list of HKLM\\KEY", keyAccessCommand}},
        {L"run",
         {1, L"FILE [PARAMETERS [MS]]: starts FILE through the shell, waits, prints its exit code",
          runCommand, true}},
    };
    return table;
}

int usage() {
    for (const auto& entry : commands())
        print(L"usage: driver " + entry.first + L" " + entry.second.usage);
    print(L"usage: driver serve: runs the commands that come on standard input");
    // 2 is the driver's code for wrong use.
    return 2;
}

// The command and its arguments. Served commands act at a user's pace: an action comes no sooner
// than kPaceMs after the command before it ended, as it did when each command was a process of
// its own; a window that has just appeared or turned enabled is not clicked in the same instant.
constexpr DWORD kPaceMs = 300;

int runWords(const Args& words, bool paced) {
    // Set once, on the first call, to a time kPaceMs in the past, so the first action is never
    // delayed.
    static DWORD lastEnded = GetTickCount() - kPaceMs;
    if (words.empty()) return usage();
    auto found = commands().find(words[0]);
    Args args(words.begin() + 1, words.end());
    // An unknown command or too few arguments prints usage, so a bad line in serve mode gets 2
    // back.
    if (found == commands().end() || args.size() < found->second.minArgs) return usage();
    DWORD since = GetTickCount() - lastEnded;
    // Example: a click whose previous command ended 120 ms ago sleeps 180 ms first; commands that
    // only read never wait but still move lastEnded.
    if (paced && found->second.acts && since < kPaceMs) Sleep(kPaceMs - since);
    int code = found->second.run(args);
    lastEnded = GetTickCount();
    return code;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    Args words(argv + 1, argv + argc);
    // Serve mode starts only when "serve" is the sole argument; "serve x" is an unknown command
    // and gets usage.
    if (words.size() == 1 && words[0] == L"serve")
        return serveCommands([](const Args& served) { return runWords(served, true); });
    // A command run from the command line is never paced.
    return runWords(words, false);
}
