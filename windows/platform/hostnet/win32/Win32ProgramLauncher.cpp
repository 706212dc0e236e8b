/*
 * Starts programs in two ways. runHidden creates the process itself, with no window, and does not
 * wait for it. shellStart hands a file to the shell, so the program tied to that file opens it in
 * a normal window.
 */
#include "platform/hostnet/win32/Win32ProgramLauncher.h"

#include "platform/win32/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

namespace platform {

bool Win32ProgramLauncher::runHidden(const std::string& program, const std::string& arguments) {
    // The program is named on its own and quoted in the command line, so a path with spaces
    // cannot be taken for another program.
    const std::wstring path = toWide(program);
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!arguments.empty()) commandLine += L" " + toWide(arguments);
    // CreateProcessW may write into its command line, so it gets a writable, null-ended copy.
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(path.c_str(), writable.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return false;
    // Both handles are closed at once because the launcher never waits on the child; the process
    // keeps running.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool Win32ProgramLauncher::shellStart(const std::string& file, const std::string& parameters,
                                      const std::string& directory) {
    const std::wstring wideFile = toWide(file);
    const std::wstring wideParameters = toWide(parameters);
    const std::wstring wideDirectory = toWide(directory);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpFile = wideFile.c_str();
    // Empty parameters or an empty directory are passed as null, so the shell uses its defaults.
    info.lpParameters = wideParameters.empty() ? nullptr : wideParameters.c_str();
    info.lpDirectory = wideDirectory.empty() ? nullptr : wideDirectory.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

} // namespace platform
