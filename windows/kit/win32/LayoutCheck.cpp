/*
 * Audits a form's shown controls on request and appends what it finds to a file. It runs when the
 * registered KitLayoutCheck message reaches a form and the KIT_LAYOUT_CHECK environment variable
 * names a path. checkLayout then collects every visible descendant window and has a Check measure
 * each one by its class against its own size and its parent's client area. After that it checks
 * the form against the work area and walks the Tab order. Check keeps its findings in memory.
 * write() appends one tab-separated line per finding plus a summary line, and the message's result
 * is the number of findings.
 */
#include "kit/win32/LayoutCheck.h"

#include "kit/win32/WindowNames.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace kit {
namespace win32 {

namespace {

// Room a push button keeps around its text, and the gap between a tick box and its text.
constexpr int kButtonPadding = 6;
constexpr int kCheckGap = 4;
// The room a header keeps around a column caption.
constexpr int kHeaderPadding = 12;
// Room a list view keeps around a cell's text.
constexpr int kCellPadding = 12;
// Rounding of dialog units to pixels.
constexpr int kSlack = 1;

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    // Class names longer than 63 characters are cut.
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring textOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, &text[0], static_cast<int>(text.size())));
    return text;
}

std::wstring nameOrClass(HWND window) {
    std::wstring name = nameOf(window);
    // A window with no name of its own is reported by its class in brackets.
    return name.empty() ? L"[" + classOf(window) + L"]" : name;
}

// The size `text` takes in `font`, wrapped at `wrapWidth` when that is above 0.
SIZE textSize(HWND window, HFONT font, const std::wstring& text, int wrapWidth, UINT format) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    // DT_CALCRECT only measures. With wrapWidth 0 the text is one line and the width is the whole
    // text. With wrapping, the width grows past wrapWidth only when a single word is longer, and
    // the height counts the lines.
    RECT area = {0, 0, wrapWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | format | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return SIZE{area.right - area.left, area.bottom - area.top};
}

HFONT fontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

std::wstring px(LONG value) {
    return std::to_wstring(value) + L" px";
}

class Check {
  public:
    explicit Check(HWND form) : form_(form) {}

    void control(HWND window) {
        ++checked_;
        RECT box = {};
        // GetClientRect gives left and top 0, so box.right is the width and box.bottom the height
        // in pixels.
        GetClientRect(window, &box);
        const std::wstring kind = classOf(window);
        if (kind == L"Static")
            staticText(window, box);
        else if (kind == L"Button")
            button(window, box);
        else if (kind == WC_TABCONTROLW)
            tabs(window, box);
        else if (kind == WC_LISTVIEWW) {
            columns(window);
            cells(window);
        }
        insideParent(window, kind);
    }

    // Every visible, enabled control that takes the focus must be reached by Tab alone.
    void tabOrder(const std::vector<HWND>& shown) {
        std::set<HWND> reached;
        // GetNextDlgTabItem cycles, so the walk stops at the first window seen twice, or at null.
        for (HWND at = GetNextDlgTabItem(form_, nullptr, FALSE); at && reached.insert(at).second;
             at = GetNextDlgTabItem(form_, at, FALSE)) {
        }
        for (HWND window : shown) {
            // A control without WS_TABSTOP, or disabled itself or in any ancestor below the form,
            // is not expected to be reached.
            if (!(GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) || reached.count(window) ||
                !enabledUpToForm(window))
                continue;
            find(window, L"never reached by Tab");
        }
    }

    void find(HWND window, const std::wstring& what) { findings_.push_back({window, what}); }

    void write(const wchar_t* path) const {
        // The file is opened for appending, so several forms and runs add to one file. A path that
        // cannot be opened writes nothing.
        FILE* file = _wfopen(path, L"ab");
        if (!file) return;
        const std::string form = platform::fromWide(nameOf(form_));
        for (const Finding& finding : findings_)
            std::fprintf(file, "%s\t%s\t%s\n", form.c_str(),
                         platform::fromWide(nameOrClass(finding.window)).c_str(),
                         platform::fromWide(finding.what).c_str());
        RECT at = {};
        GetWindowRect(form_, &at);
        // The summary line has - in the control field, so every line has three fields.
        std::fprintf(file, "%s\t-\tchecked %d controls at %ld %ld %ld %ld\n", form.c_str(),
                     checked_, at.left, at.top, at.right, at.bottom);
        std::fclose(file);
    }

    size_t findings() const { return findings_.size(); }

  private:
    struct Finding {
        HWND window;
        std::wstring what;
    };

    bool enabledUpToForm(HWND window) const {
        for (HWND at = window; at && at != form_; at = GetParent(at))
            if (!IsWindowEnabled(at)) return false;
        return true;
    }

    void staticText(HWND window, const RECT& box) {
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        const LONG type = style & SS_TYPEMASK;
        // Only the text types are measured; icons, bitmaps and other kinds are skipped.
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) return;
        const std::wstring text = textOf(window);
        if (text.empty()) return;
        // The text is wrapped at the label's width, so extra width can only come from a word that
        // cannot break.
        const SIZE need = textSize(window, fontOf(window), text, box.right,
                                   (style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
        // A 100-pixel label whose longest word is 102 pixels is past 100 + kSlack and is reported.
        if (need.cx > box.right + kSlack)
            find(window,
                 L"a word needs " + px(need.cx) + L", the label is " + px(box.right) + L" wide");
        if (need.cy > box.bottom + kSlack)
            find(window, L"the wrapped text needs " + px(need.cy) + L", the label is " +
                             px(box.bottom) + L" high");
    }

    void button(HWND window, const RECT& box) {
        const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
        const std::wstring text = textOf(window);
        if (text.empty()) return;
        const SIZE need = textSize(window, fontOf(window), text, 0, 0);
        // Push buttons keep kButtonPadding on each side: an 80-pixel button has room for 68 pixels
        // of text, so 70 is reported.
        LONG room = box.right - 2 * kButtonPadding;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
            type == BS_AUTORADIOBUTTON)
            room = box.right - GetSystemMetrics(SM_CXMENUCHECK) - kCheckGap;
        else if (type == BS_GROUPBOX)
            room = box.right - 4 * kButtonPadding;
        if (need.cx > room + kSlack)
            find(window, L"the text needs " + px(need.cx) + L", there is room for " + px(room));
        // A group box's caption sits on its frame, so its height is not compared.
        if (type != BS_GROUPBOX && need.cy > box.bottom + kSlack)
            find(window,
                 L"the text needs " + px(need.cy) + L" of height, the box has " + px(box.bottom));
    }

    // A strip whose tabs do not all fit shows scroll arrows.
    void tabs(HWND window, const RECT& box) {
        const int count = TabCtrl_GetItemCount(window);
        RECT last = {};
        // The last tab's right edge is the width the strip needs.
        if (count > 0 && TabCtrl_GetItemRect(window, count - 1, &last) && last.right > box.right)
            find(window, L"the tabs need " + px(last.right) + L", the strip is " + px(box.right));
    }

    void columns(HWND window) {
        HWND header = ListView_GetHeader(window);
        if (!header) return;
        const int count = Header_GetItemCount(header);
        for (int column = 0; column < count; ++column) {
            wchar_t caption[128] = {};
            HDITEMW item = {};
            item.mask = HDI_TEXT | HDI_WIDTH;
            item.pszText = caption;
            item.cchTextMax = 128;
            // Columns whose item cannot be read, whose width is zero or whose caption is empty are
            // skipped; captions are read up to 127 characters.
            if (!SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item)) ||
                item.cxy <= 0 || !caption[0])
                continue;
            const SIZE need = textSize(header, fontOf(header), caption, 0, 0);
            // The caption plus kHeaderPadding must fit in the column's width.
            if (need.cx + kHeaderPadding > item.cxy + kSlack)
                find(window, L"column " + std::to_wstring(column) + L" needs " +
                                 px(need.cx + kHeaderPadding) + L", it is " + px(item.cxy));
        }
    }

    // Every cell of the shown columns: a cut text shows an ellipsis instead of its end.
    void cells(HWND window) {
        HWND header = ListView_GetHeader(window);
        if (!header) return;
        const int columns = Header_GetItemCount(header);
        const int rows = ListView_GetItemCount(window);
        // Every row is measured against every column, so a large list costs one DrawTextW per
        // filled cell.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                wchar_t text[260] = {};
                ListView_GetItemText(window, row, column, text, 260);
                RECT cell = {};
                // Empty cells, hidden columns and cells whose rectangle cannot be read are
                // skipped.
                if (!text[0] || ListView_GetColumnWidth(window, column) <= 0 ||
                    !ListView_GetSubItemRect(window, row, column, LVIR_LABEL, &cell))
                    continue;
                const LONG need =
                    textSize(window, fontOf(window), text, 0, DT_NOPREFIX).cx + kCellPadding;
                if (need > cell.right - cell.left + kSlack)
                    find(window, L"row " + std::to_wstring(row) + L" column " +
                                     std::to_wstring(column) + L" needs " + px(need) +
                                     L", the cell is " + px(cell.right - cell.left));
            }
    }

    // The box within its parent's client area; a drop-down list's own height does not count.
    void insideParent(HWND window, const std::wstring& kind) {
        HWND parent = GetParent(window);
        RECT room = {}, at = {};
        GetClientRect(parent, &room);
        GetWindowRect(window, &at);
        // The two corners are converted from screen coordinates to the parent's client
        // coordinates.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&at), 2);
        if (kind == WC_COMBOBOXW) {
            COMBOBOXINFO info = {};
            info.cbSize = sizeof(info);
            // A combo box's window rectangle can include its list, so the bottom is set to its
            // face's item rectangle plus 3 pixels.
            if (GetComboBoxInfo(window, &info)) at.bottom = at.top + info.rcItem.bottom + 3;
        }
        const LONG right = at.right - room.right;
        const LONG bottom = at.bottom - room.bottom;
        // A finding needs an overhang beyond kSlack on the right or bottom, or any negative left
        // or top. The report clamps the overhangs at 0.
        if (right > kSlack || bottom > kSlack || at.left < 0 || at.top < 0)
            find(window, L"out of " + nameOrClass(parent) + L" by " + px(std::max(right, 0L)) +
                             L" right, " + px(std::max(bottom, 0L)) + L" down");
    }

    HWND form_;
    int checked_ = 0;
    std::vector<Finding> findings_;
};

BOOL CALLBACK collectShown(HWND window, LPARAM list) {
    // IsWindowVisible is false for a window with any hidden ancestor, so controls on hidden pages
    // are left out. EnumChildWindows also visits grandchildren, and returning TRUE keeps it going.
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

UINT layoutCheckMessage() {
    // The same name gives the same message number in every process, so another program can
    // register it and send it to a form. The static registers it once.
    static const UINT message = RegisterWindowMessageW(L"KitLayoutCheck");
    return message;
}

LRESULT checkLayout(HWND form) {
    wchar_t path[MAX_PATH] = {};
    // Without the variable, the check does nothing and answers 0.
    if (!GetEnvironmentVariableW(L"KIT_LAYOUT_CHECK", path, MAX_PATH)) return 0;
    std::vector<HWND> shown;
    EnumChildWindows(form, collectShown, reinterpret_cast<LPARAM>(&shown));
    Check check(form);
    for (HWND window : shown)
        check.control(window);
    RECT outer = {}, work = {};
    GetWindowRect(form, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The whole window, frame included, must fit inside the work area in both directions.
    if (outer.right - outer.left > work.right - work.left ||
        outer.bottom - outer.top > work.bottom - work.top)
        check.find(form, L"the window is larger than the screen's work area");
    check.tabOrder(shown);
    check.write(path);
    // Returning the count lets whoever sent the message see the result without reading the file.
    return static_cast<LRESULT>(check.findings());
}

} // namespace win32
} // namespace kit
