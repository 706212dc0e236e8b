/*
 * Mirrors a page control into a native tab control plus one panel window per page. applyKind
 * rebuilds the strip from the pages whose tabs are visible, keeping them in tabs_ so a tab's
 * position maps back to its sheet, then lets each page's window apply itself; each page window
 * lays itself over the strip's display area. A tab picked on the strip goes to the model, and the
 * strip is then applied again. PanelWindow supplies the plain window class the pages use.
 */
#include "kit/win32/PageWindows.h"

#include "kit/PageControl.h"
#include "kit/win32/Win32Backend.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace kit {
namespace win32 {

namespace {
constexpr wchar_t kPanelClass[] = L"TPathwisePanel";
} // namespace

PageControlWindow::PageControlWindow(PageControl& pages) : ControlWindow(pages), pages_(pages) {}

const wchar_t* PageControlWindow::windowClass() const {
    return WC_TABCONTROLW;
}

void PageControlWindow::applyKind() {
    HWND window = handle();
    std::vector<TabSheet*> visible;
    for (TabSheet* sheet : pages_.pages())
        if (sheet->tabVisible()) visible.push_back(sheet);
    // The strip is rebuilt whole, so hidden, shown or renamed pages need no separate handling.
    SendMessageW(window, TCM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < visible.size(); ++i) {
        std::wstring caption = platform::toWide(visible[i]->caption());
        TCITEMW tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = &caption[0];
        SendMessageW(window, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
    }
    tabs_ = visible;
    // An active page whose tab is hidden leaves no tab selected (-1).
    int selected = -1;
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i] == pages_.activePage()) selected = static_cast<int>(i);
    SendMessageW(window, TCM_SETCURSEL, selected, 0);
    // Every sheet applies itself, not only those with a tab, so each page's window follows the new
    // active page.
    for (TabSheet* sheet : pages_.pages())
        if (Native* page = Win32Backend::get().nativeOf(*sheet)) page->apply();
}

LRESULT PageControlWindow::notify(const NMHDR& header) {
    if (header.code != TCN_SELCHANGE) return 0;
    int index = static_cast<int>(SendMessageW(handle(), TCM_GETCURSEL, 0, 0));
    // A position outside tabs_ changes nothing in the model.
    if (index >= 0 && index < static_cast<int>(tabs_.size())) pages_.selectTab(*tabs_[index]);
    apply(); // also when the model kept its page
    return 0;
}

void PanelWindow::registerClass(HINSTANCE instance) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index plus one is how a class names a system colour brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kPanelClass;
    RegisterClassW(&windowClass);
}

const wchar_t* PanelWindow::windowClass() const {
    return kPanelClass;
}

TabSheetWindow::TabSheetWindow(TabSheet& sheet) : PanelWindow(sheet), sheet_(sheet) {}

bool TabSheetWindow::shown() const {
    return sheet_.showing() && sheet_.active();
}

void TabSheetWindow::applyKind() {
    Native* pages = Win32Backend::get().nativeOf(sheet_.pageControl());
    if (!pages) return;
    HWND tabs = pages->handle();
    // The page is placed in the Z order once, directly above the tab control, or at the top when
    // nothing is above it.
    if (!stacked_) {
        HWND above = GetWindow(tabs, GW_HWNDPREV);
        SetWindowPos(handle(), above ? above : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        stacked_ = true;
    }
    RECT area;
    GetClientRect(tabs, &area);
    // TCM_ADJUSTRECT with FALSE shrinks the strip's client rectangle to its display area; the
    // result is then mapped into the parent's coordinates, since the page is the strip's sibling.
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&area), 2);
    setLayoutBounds(area);
}

} // namespace win32
} // namespace kit
