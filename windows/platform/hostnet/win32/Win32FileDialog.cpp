/*
 * Shows the common Open dialog and returns the chosen path, or nullopt when the user cancels or
 * the dialog fails.
 */
#include "platform/hostnet/win32/Win32FileDialog.h"

#include "platform/win32/WideText.h"

#include <windows.h>

#include <commdlg.h>

#include <vector>

namespace platform {

std::optional<std::string> Win32FileDialog::chooseFileToOpen(const OpenFileRequest& request) {
    // The dialog wants each name and pattern ended by a null, and the list by a second one.
    std::wstring filter = toWide(request.filter);
    // For example "Logs|*.log" becomes "Logs\0*.log\0\0".
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    filter.append(2, L'\0');
    const std::wstring title = toWide(request.title);
    // The buffer holds up to four times MAX_PATH characters and starts zeroed, so the dialog opens
    // with no file name.
    std::vector<wchar_t> path(MAX_PATH * 4, L'\0');

    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    // OFN_NOCHANGEDIR keeps the process's working directory unchanged after browsing.
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    return fromWide(path.data(), wcslen(path.data()));
}

} // namespace platform
