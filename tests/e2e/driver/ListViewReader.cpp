/*
 * Reads every cell of a list view owned by another process. It places an LVITEMW and a
 * 512-character text buffer in that process's memory, asks the list to fill them, and copies the
 * text back. RemoteBlock owns the remote block and the process handle for the whole read, so each
 * return after it is built releases both.
 */
#include "ListViewReader.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr size_t kCellChars = 512;

struct RemoteBlock {
    HANDLE process;
    void* address;
    ~RemoteBlock() {
        // Freeing needs the process handle, so the memory is released before the handle is closed.
        if (address) VirtualFreeEx(process, address, 0, MEM_RELEASE);
        if (process) CloseHandle(process);
    }
};

} // namespace

std::vector<std::vector<std::wstring>> readListView(HWND list) {
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return {};
    RemoteBlock block{process, VirtualAllocEx(process, nullptr,
                                              sizeof(LVITEMW) + kCellChars * sizeof(wchar_t),
                                              MEM_COMMIT, PAGE_READWRITE)};
    if (!block.address) return {};
    auto* remoteItem = static_cast<LVITEMW*>(block.address);
    // The text buffer sits right after the item in the same block, so one allocation serves both.
    auto* remoteText = reinterpret_cast<wchar_t*>(remoteItem + 1);

    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    // A list without a header is read as a single column; the max in the loop also turns a header
    // with zero items into one column.
    int columns = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
    int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::wstring>> cells(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < std::max(columns, 1); ++column) {
            LVITEMW item = {};
            item.iSubItem = column;
            item.pszText = remoteText;
            item.cchTextMax = kCellChars;
            // The item must be in the target process before each message, because the list reads
            // it there and writes the text through pszText there.
            WriteProcessMemory(process, remoteItem, &item, sizeof(item), nullptr);
            int length = static_cast<int>(
                SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remoteItem)));
            std::wstring text(kCellChars, L'\0');
            ReadProcessMemory(process, remoteText, &text[0], kCellChars * sizeof(wchar_t), nullptr);
            // The whole buffer is copied back and then cut to the length the message returned; a
            // zero or negative result gives an empty cell.
            text.resize(length > 0 ? length : 0);
            cells[row].push_back(text);
        }
    }
    return cells;
}
