/*
 * Reruns this executable with the shell's runas verb, which raises the elevation prompt, and waits
 * for that elevated copy to end so its exit code reaches the caller. needed says yes only when the
 * token can be read and shows the process is not elevated.
 */
#include "platform/hostnet/win32/Win32Elevation.h"

#include "platform/win32/TokenElevation.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace platform {

namespace {

// Wraps each argument in double quotes and joins them with spaces, so {a, b c} becomes "a" "b c";
// runSelf turns away any argument that holds a quote before this runs.
std::wstring quotedParameters(const std::vector<std::string>& arguments) {
    std::wstring parameters;
    for (const std::string& argument : arguments) {
        if (!parameters.empty()) parameters += L' ';
        parameters += L'"' + toWide(argument) + L'"';
    }
    return parameters;
}

std::wstring ownPath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length);
}

} // namespace

bool Win32Elevation::needed() {
    bool elevated = false;
    // A token that cannot be read counts as not needing elevation.
    return readTokenElevation(elevated) && !elevated;
}

ElevatedOutcome Win32Elevation::runSelf(const std::vector<std::string>& arguments,
                                        uint32_t& exitCode) {
    for (const std::string& argument : arguments)
        if (argument.find('"') != std::string::npos) return ElevatedOutcome::Failed;
    const std::wstring path = ownPath();
    const std::wstring parameters = quotedParameters(arguments);
    // The shell's elevation prompt wants a single-threaded apartment on the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    // NOCLOSEPROCESS keeps the child's handle for the wait below, and FLAG_NO_UI stops the shell
    // from showing its own error dialog.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = path.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    const BOOL started = ShellExecuteExW(&info);
    // The error is read before CoUninitialize so that call cannot overwrite it.
    const DWORD error = started ? ERROR_SUCCESS : GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    if (!started)
        return error == ERROR_CANCELLED ? ElevatedOutcome::Refused : ElevatedOutcome::Failed;
    if (!info.hProcess) return ElevatedOutcome::Failed;
    WaitForSingleObject(info.hProcess, INFINITE);
    DWORD code = 0;
    const BOOL read = GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    if (!read) return ElevatedOutcome::Failed;
    exitCode = code;
    return ElevatedOutcome::Ran;
}

} // namespace platform
