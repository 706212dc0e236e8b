/*
 * Mirrors three model controls into Win32 common controls: a drop-down combo box, a report-style
 * list view and a progress bar. Each window's applyKind writes the model's whole state into its
 * control; for the list view that means columns, then the image list, then rows, with redrawing
 * off around the pass unless the model is inside a batch. applyChange lets the model push one
 * change at a time and falls back to the full pass when the window's rows don't match what the
 * change assumes. Notifications flow back the other way, updating the model's selection, focus,
 * ticks and clicks, except while applyingChange_ marks them as echoes of the window's own writes.
 */
#include "kit/win32/ListWindows.h"

#include "kit/ComboBox.h"
#include "kit/Gauge.h"
#include "kit/ListView.h"
#include "kit/win32/Win32Backend.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace kit {
namespace win32 {

ComboBoxWindow::ComboBoxWindow(ComboBox& box) : ControlWindow(box), box_(box) {}

void ComboBoxWindow::applyKind() {
    HWND window = handle();
    // Comparing with the list last written avoids clearing and refilling the items when only the
    // chosen index changed.
    if (shownItems_ != box_.items()) {
        SendMessageW(window, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : box_.items())
            SendMessageW(window, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(platform::toWide(item).c_str()));
        shownItems_ = box_.items();
    }
    // An itemIndex of -1 leaves the box showing no choice.
    SendMessageW(window, CB_SETCURSEL, box_.itemIndex(), 0);
}

void ComboBoxWindow::command(WORD code) {
    if (code != CBN_SELCHANGE) return;
    // CB_GETCURSEL gives -1 when nothing is chosen; that value reaches the model as it is.
    int index = static_cast<int>(SendMessageW(handle(), CB_GETCURSEL, 0, 0));
    box_.select(index);
    apply(); // a disabled model keeps its choice
}

ListViewWindow::ListViewWindow(ListView& list) : ControlWindow(list), list_(list) {}

const wchar_t* ListViewWindow::windowClass() const {
    return WC_LISTVIEWW;
}

DWORD ListViewWindow::style() const {
    // LVS_SINGLESEL is added only when the model does not allow several selected rows.
    return LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP | (list_.multiSelect() ? 0 : LVS_SINGLESEL);
}

void ListViewWindow::applyColumns() {
    HWND window = handle();
    std::vector<ListColumn> columns = list_.columns();
    // A report view shows nothing without a column.
    if (columns.empty()) columns.push_back(ListColumn{"", std::max(list_.width(), 200)});
    // For example, with no columns a list 150 wide gets one caption-less column 200 wide, and a
    // list 300 wide gets one 300 wide.
    int wanted = static_cast<int>(columns.size());
    // Model widths are in 96-DPI units: at 144 DPI a width of 100 becomes MulDiv(100, 144, 96) =
    // 150 pixels. The DPI is read once for the whole pass.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // Surplus columns go from the end so the indices still to be kept stay valid; with 5 shown and
    // 3 wanted, columns 4 and 3 are deleted.
    for (; shownColumns_ > wanted; --shownColumns_)
        SendMessageW(window, LVM_DELETECOLUMN, shownColumns_ - 1, 0);
    for (int i = 0; i < wanted; ++i) {
        std::wstring caption = platform::toWide(columns[i].caption);
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = &caption[0];
        column.cx = MulDiv(columns[i].width, dpi, 96);
        column.iSubItem = i;
        // Columns the control already has are updated in place; only those past shownColumns_ are
        // inserted, which keeps shownColumns_ equal to the control's column count.
        if (i < shownColumns_) {
            SendMessageW(window, LVM_SETCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        } else {
            SendMessageW(window, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
            ++shownColumns_;
        }
    }
}

void ListViewWindow::applyImages() {
    // Starting at -1 means a list whose rows name no image returns at the check below, since held
    // is never negative.
    int highest = -1;
    for (int i = 0; i < list_.count(); ++i) {
        highest = std::max(highest, list_.item(i).imageIndex);
        for (int image : list_.item(i).subItemImages)
            highest = std::max(highest, image);
    }
    int held = images_ ? ImageList_GetImageCount(images_) : 0;
    // The image list only grows: slots below held are taken as already filled. For example,
    // highest 4 and held 3 sets the count to 5 and fetches icons 3 and 4.
    if (highest < held) return;
    if (!images_) {
        // The small icon size follows the screen's DPI.
        const int side = GetSystemMetrics(SM_CXSMICON);
        // Initial room for highest + 1 images, growing by 4.
        images_ = ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, highest + 1, 4);
        SendMessageW(handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images_));
    }
    // The count is raised first so that every index up to highest can be replaced; an index for
    // which the backend gives no icon is skipped.
    ImageList_SetImageCount(images_, highest + 1);
    for (int index = held; index <= highest; ++index)
        if (HICON icon = Win32Backend::get().icon(list_, index))
            ImageList_ReplaceIcon(images_, index, icon);
}

int ListViewWindow::shownRows() const {
    return static_cast<int>(SendMessageW(handle(), LVM_GETITEMCOUNT, 0, 0));
}

void ListViewWindow::applyCell(int index, int column) {
    std::wstring text = platform::toWide(list_.cellText(index, column));
    LVITEMW cell = {};
    cell.iSubItem = column;
    cell.pszText = &text[0];
    SendMessageW(handle(), LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&cell));
    const std::vector<int>& images = list_.item(index).subItemImages;
    // subItemImages starts at column 1, so column c uses images[c - 1]; column 0's image is
    // imageIndex, written by applyRowState. With one entry in subItemImages, column 2 returns here
    // and column 1 uses images[0].
    if (column == 0 || static_cast<size_t>(column) > images.size()) return;
    LVITEMW picture = {};
    picture.mask = LVIF_IMAGE;
    picture.iItem = index;
    picture.iSubItem = column;
    picture.iImage = images[column - 1];
    SendMessageW(handle(), LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&picture));
}

void ListViewWindow::applyRowState(int index) {
    const ListItem& item = list_.item(index);
    LVITEMW state = {};
    state.mask = LVIF_STATE | LVIF_IMAGE;
    state.iItem = index;
    state.iImage = item.imageIndex;
    // The state-image bits are in the mask only with check boxes on, so without them the tick set
    // below is ignored; state image 2 is ticked and 1 unticked.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED |
                      (list_.checkBoxes() ? static_cast<UINT>(LVIS_STATEIMAGEMASK) : 0);
    state.state = (list_.isSelected(index) ? LVIS_SELECTED : 0) |
                  (list_.itemFocused() == index ? LVIS_FOCUSED : 0) |
                  INDEXTOSTATEIMAGEMASK(item.checked ? 2 : 1);
    SendMessageW(handle(), LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&state));
}

void ListViewWindow::applyRow(int index) {
    // Column 0 is written even before any column exists, so the row's main text is never left out.
    for (int column = 0; column < std::max(shownColumns_, 1); ++column)
        applyCell(index, column);
    applyRowState(index);
}

void ListViewWindow::applyRows() {
    HWND window = handle();
    int shown = shownRows();
    // An emptied model clears the control in one call instead of row by row.
    if (list_.count() == 0 && shown > 0) {
        SendMessageW(window, LVM_DELETEALLITEMS, 0, 0);
        shown = 0;
    }
    // Surplus rows go from the end and missing ones are appended; every row is then rewritten.
    // With 5 shown and 3 in the model, rows 4 and 3 are deleted and rows 0 to 2 rewritten.
    for (; shown > list_.count(); --shown)
        SendMessageW(window, LVM_DELETEITEM, shown - 1, 0);
    for (; shown < list_.count(); ++shown) {
        LVITEMW row = {};
        row.iItem = shown;
        SendMessageW(window, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
    }
    for (int i = 0; i < list_.count(); ++i)
        applyRow(i);
}

void ListViewWindow::setRedraw(bool on) {
    SendMessageW(handle(), WM_SETREDRAW, on, 0);
    // Turning redraw back on repaints the whole client area, so changes made while it was off
    // appear.
    if (on) InvalidateRect(handle(), nullptr, TRUE);
}

void ListViewWindow::applyAll() {
    // Inside a model batch, redraw is already off and stays off until the batch's end turns it on.
    if (!batching_) setRedraw(false);
    applyColumns();
    applyImages();
    applyRows();
    if (!batching_) setRedraw(true);
}

void ListViewWindow::applyKind() {
    // The mask names every extended style this code controls, so turning check boxes or info tips
    // off clears their bits while other extended styles are left alone.
    const DWORD kinds =
        LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_SUBITEMIMAGES | LVS_EX_INFOTIP;
    DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES |
                     (list_.checkBoxes() ? LVS_EX_CHECKBOXES : 0) |
                     (list_.onInfoTip ? LVS_EX_INFOTIP : 0);
    SendMessageW(handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, kinds, extended);
    applyAll();
}

bool ListViewWindow::holdsRowsBefore(const ListChange& change) const {
    // The model already holds the change, so the count before it is rebuilt: one less after an
    // insert, one more after a removal. For example, 4 rows after an insert at row 2 gives
    // rowsBefore 3 and rowsWithIt 4, true when the window shows 3 rows.
    int rowsBefore = list_.count();
    if (change.kind == ListChange::RowInserted) --rowsBefore;
    if (change.kind == ListChange::RowRemoved) ++rowsBefore;
    int rowsWithIt = change.kind == ListChange::RowRemoved ? rowsBefore : list_.count();
    return change.row >= 0 && change.row < rowsWithIt && shownRows() == rowsBefore;
}

void ListViewWindow::applyChange(const ListChange& change) {
    if (!handle()) return;
    applyingChange_ = true;
    // The kinds up to RowRemoved, in ListChange's order, are the ones on a single row.
    bool onOneRow = change.kind <= ListChange::RowRemoved;
    if (onOneRow && !holdsRowsBefore(change)) {
        applyAll();
    } else if (change.kind == ListChange::Cell) {
        // A cell in a column the window lacks is skipped; with no columns yet, column 0 is still
        // written.
        if (change.column < std::max(shownColumns_, 1)) applyCell(change.row, change.column);
    } else if (change.kind == ListChange::RowState) {
        // Images are topped up first so the row's image index exists in the list.
        applyImages();
        applyRowState(change.row);
    } else if (change.kind == ListChange::Row) {
        applyImages();
        applyRow(change.row);
    } else if (change.kind == ListChange::RowInserted) {
        applyImages();
        LVITEMW row = {};
        row.iItem = change.row;
        // Inserting at change.row shifts the later rows down, as the model's did.
        SendMessageW(handle(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
        applyRow(change.row);
    } else if (change.kind == ListChange::RowRemoved) {
        SendMessageW(handle(), LVM_DELETEITEM, change.row, 0);
    } else if (change.kind == ListChange::Rows) {
        applyAll();
    } else if (change.kind == ListChange::Columns) {
        applyKind();
    } else {
        // The remaining kinds begin or end a batch: redraw goes off at the start and back on, with
        // a repaint, at the end.
        batching_ = change.kind == ListChange::UpdateBegun;
        setRedraw(!batching_);
    }
    applyingChange_ = false;
}

// Rows with a colour of their own draw their text in it.
LRESULT ListViewWindow::customDraw(const NMLVCUSTOMDRAW& draw) const {
    // Asking for item notifications at prepaint is what brings the per-row stage below.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    // A row the model no longer has is drawn as the control would.
    if (row < 0 || row >= list_.count()) return CDRF_DODEFAULT;
    const uint32_t color = list_.item(row).textColor;
    if (color == kDefaultTextColor) return CDRF_DODEFAULT;
    // Returning CDRF_NEWFONT makes the control use the changed text colour for this row.
    const_cast<NMLVCUSTOMDRAW&>(draw).clrText = color;
    return CDRF_NEWFONT;
}

void ListViewWindow::infoTip(const NMLVGETINFOTIPW& tip) const {
    if (tip.iItem < 0 || tip.iItem >= list_.count() || !list_.onInfoTip || tip.cchTextMax <= 0)
        return;
    const std::wstring text = platform::toWide(list_.onInfoTip(tip.iItem));
    // At most cchTextMax - 1 characters fit before the terminator: with cchTextMax 80, a
    // 100-character tip is cut to 79.
    const size_t length = std::min(text.size(), static_cast<size_t>(tip.cchTextMax - 1));
    std::copy(text.begin(), text.begin() + length, tip.pszText);
    tip.pszText[length] = L'\0';
}

// From the keyboard the menu has no point: it opens below the focused row, or at the list's
// corner.
POINT ListViewWindow::contextPoint(LPARAM lParam) const {
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (at.x != -1 || at.y != -1) return at;
    RECT place = {};
    const int row = list_.itemFocused();
    // LVM_GETITEMRECT reads the wanted part of the row from left; LVIR_LABEL asks for the label's
    // box.
    place.left = LVIR_LABEL;
    if (row < 0 || !SendMessageW(handle(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&place)))
        place = RECT{0, 0, 0, 0};
    at = POINT{place.left, place.bottom};
    // The row's box is in client coordinates; the popup wants screen coordinates.
    ClientToScreen(handle(), &at);
    return at;
}

// A right click or the context-menu key opens the list's menu. The list's own handling of a
// press selects, focuses and clicks while it tracks the mouse: the model hears of the press
// first and knows that what follows comes from it.
bool ListViewWindow::message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_CONTEXTMENU) {
        const POINT at = contextPoint(lParam);
        // When the model shows no menu, returning false leaves the message to the default
        // handling.
        if (!list_.contextPopup(at.x, at.y)) return false;
        result = 0;
        return true;
    }
    if (message != WM_LBUTTONDOWN) return false;
    LVHITTESTINFO hit = {};
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int row =
        static_cast<int>(SendMessageW(handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // A press on the check box counts as a press on no row.
    const bool onRow = row >= 0 && (hit.flags & LVHT_ONITEM) && !(hit.flags & LVHT_ONITEMSTATEICON);
    list_.mousePressBegan(onRow ? row : -1);
    // The control's own answer to the press becomes this message's result.
    result = callOriginal(message, wParam, lParam);
    list_.mousePressEnded();
    return true;
}

LRESULT ListViewWindow::notify(const NMHDR& header) {
    // Custom draw is answered before the echo check, so rows keep their colour when a paint
    // arrives during a write.
    if (header.code == NM_CUSTOMDRAW)
        return customDraw(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
    // Notifications sent while the window writes the model's state are its own echoes; passing
    // them on would make the model react to its own change.
    if (applyingChange_) return 0;
    switch (header.code) {
    case LVN_GETINFOTIPW:
        infoTip(reinterpret_cast<const NMLVGETINFOTIPW&>(header));
        break;
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (!(change.uChanged & LVIF_STATE) || change.iItem < 0 || change.iItem >= list_.count())
            break;
        // The keyboard moves the focus: the model follows before it hears of the selection.
        if ((change.uNewState & ~change.uOldState & LVIS_FOCUSED) &&
            list_.itemFocused() != change.iItem)
            list_.setItemFocused(change.iItem);
        bool selected = (change.uNewState & LVIS_SELECTED) != 0;
        // The model hears only of a bit that really flipped and that it does not already hold.
        if (selected != ((change.uOldState & LVIS_SELECTED) != 0) &&
            selected != list_.isSelected(change.iItem))
            list_.setSelected(change.iItem, selected);
        // A state with no state image (0) is ignored; a tick that disagrees with the model toggles
        // it once.
        UINT newTick = change.uNewState & LVIS_STATEIMAGEMASK;
        if (list_.checkBoxes() && newTick && newTick != (change.uOldState & LVIS_STATEIMAGEMASK) &&
            (newTick == INDEXTOSTATEIMAGEMASK(2)) != list_.item(change.iItem).checked)
            list_.toggleCheck(change.iItem);
        break;
    }
    case NM_CLICK:
        // iItem is passed as it is, including -1 for a click on no row.
        list_.clickItem(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
        break;
    case NM_DBLCLK:
        list_.dblClickItem(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
        break;
    default:
        break;
    }
    return 0;
}

GaugeWindow::GaugeWindow(Gauge& gauge) : ControlWindow(gauge), gauge_(gauge) {}

const wchar_t* GaugeWindow::windowClass() const {
    return PROGRESS_CLASSW;
}

void GaugeWindow::applyKind() {
    // The range is set before the position, so the position is taken against the new range.
    SendMessageW(handle(), PBM_SETRANGE32, gauge_.minValue(), gauge_.maxValue());
    SendMessageW(handle(), PBM_SETPOS, gauge_.progress(), 0);
}

} // namespace win32
} // namespace kit
