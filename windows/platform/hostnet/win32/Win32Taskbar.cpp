/*
 * Reads the taskbar's edge and rectangle from the shell, and the desktop work area from the system
 * settings.
 */
#include "platform/hostnet/win32/Win32Taskbar.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

bool Win32Taskbar::position(TaskbarPosition& position) {
    APPBARDATA data = {};
    data.cbSize = sizeof data;
    if (!SHAppBarMessage(ABM_GETTASKBARPOS, &data)) return false;
    switch (data.uEdge) {
    case ABE_LEFT:
        position.edge = TaskbarEdge::Left;
        break;
    case ABE_TOP:
        position.edge = TaskbarEdge::Top;
        break;
    case ABE_RIGHT:
        position.edge = TaskbarEdge::Right;
        break;
    default:
        // Any edge other than left, top or right counts as the bottom.
        position.edge = TaskbarEdge::Bottom;
        break;
    }
    position.rect = {data.rc.left, data.rc.top, data.rc.right, data.rc.bottom};
    return true;
}

ScreenRect Win32Taskbar::workArea() {
    RECT work = {};
    // If this call fails, the zeroed rectangle is returned.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right, work.bottom};
}

} // namespace platform
