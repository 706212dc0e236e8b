/*
 * Records the helper windows' replaced procedures in a fixed table of 50 slots and gives them back
 * in table order.
 */
#include "shell/HelperWindows.h"

namespace {
bool isHelperWindowClass(const std::string& name) {
    return name == "TmrWindowClass" || name == "TPUtilWindow";
}
} // namespace

bool WindowSubclassTable::add(WindowHandle window, WindowProcedure original) {
    // A full table refuses the entry and keeps its existing slots.
    if (count_ == kSlots) return false;
    slots_[count_++] = Slot{window, original};
    return true;
}

std::optional<WindowProcedure> WindowSubclassTable::originalOf(WindowHandle window) const {
    // Linear search; the first slot for the window wins.
    for (size_t i = 0; i < count_; ++i)
        if (slots_[i].window == window) return slots_[i].original;
    return std::nullopt;
}

void subclassHelperWindows(ThreadWindows& windows, WindowSubclassTable& table) {
    table.clear();
    for (WindowHandle window : windows.list()) {
        // Helper windows beyond the 50th keep their own procedure.
        if (table.count() == WindowSubclassTable::kSlots) break;
        if (isHelperWindowClass(windows.className(window)))
            table.add(window, windows.installSessionEndProcedure(window, table));
    }
}

void restoreHelperWindows(ThreadWindows& windows, const WindowSubclassTable& table) {
    for (size_t i = 0; i < table.count(); ++i)
        windows.restoreProcedure(table.windowAt(i), table.originalAt(i));
}
