/*
 * Keeps a list's columns and its rows, each row with its own selection flag, plus one focused row,
 * and reports every change to the backend through tell. tell either passes the change on at once
 * or, inside a beginUpdate/endUpdate batch, widens it into one held Rows or Columns change.
 * Selection always goes through changeSelection, which marks the row, tells the backend and runs
 * onSelectItem, so selection from code and from the user report the same way. The user entry
 * points check enabled() and the index, then reuse selectOnly, setItemFocused and click().
 */
#include "kit/ListView.h"

#include "kit/Backend.h"
#include "kit/PopupMenu.h"

namespace kit {

void ListView::addColumn(const std::string& caption, int width) {
    columns_.push_back(ListColumn{caption, width});
    // Any column or style change is reported as Columns, which the backend takes as everything.
    tell({ListChange::Columns});
}

void ListView::setColumnCaption(int column, const std::string& caption) {
    columns_.at(column).caption = caption;
    tell({ListChange::Columns});
}

void ListView::setColumnWidth(int column, int width) {
    // Setting the same width again tells nothing.
    if (columns_.at(column).width == width) return;
    columns_.at(column).width = width;
    tell({ListChange::Columns});
}

void ListView::setCheckBoxes(bool on) {
    checkBoxes_ = on;
    tell({ListChange::Columns});
}

const ListItem& ListView::item(int index) const {
    return rows_.at(index).item;
}

int ListView::addItem(ListItem item) {
    rows_.push_back(Row{std::move(item), false});
    tell({ListChange::RowInserted, count() - 1});
    return count() - 1;
}

void ListView::insertItem(int index, ListItem item) {
    // An out-of-range index appends: with 3 rows, insertItem(7, x) puts x at index 3.
    if (index < 0 || index > count()) index = count();
    rows_.insert(rows_.begin() + index, Row{std::move(item), false});
    // The focused row moves down with its content; a focus of -1 stays, since index is never
    // negative here.
    if (itemFocused_ >= index) ++itemFocused_;
    tell({ListChange::RowInserted, index});
}

void ListView::setItem(int index, ListItem item) {
    rows_.at(index).item = std::move(item);
    tell({ListChange::Row, index});
}

void ListView::setCaption(int index, const std::string& caption) {
    rows_.at(index).item.caption = caption;
    tell({ListChange::Cell, index, 0});
}

void ListView::setSubItem(int index, int sub, const std::string& text) {
    std::vector<std::string>& subItems = rows_.at(index).item.subItems;
    // rows_.at runs first, so a bad row index throws even when sub is negative.
    if (sub < 0) return;
    // Missing sub-items are filled in empty: sub 2 on a row with one sub-item resizes to three and
    // reports column 3.
    if (static_cast<int>(subItems.size()) <= sub) subItems.resize(sub + 1);
    subItems[sub] = text;
    tell({ListChange::Cell, index, sub + 1});
}

std::string ListView::cellText(int index, int column) const {
    const ListItem& row = item(index);
    if (column == 0) return row.caption;
    // Column k reads subItems[k - 1]: with two sub-items, column 2 gives the second one and column
    // 3 gives an empty string.
    if (column < 0 || column > static_cast<int>(row.subItems.size())) return {};
    return row.subItems[column - 1];
}

void ListView::setChecked(int index, bool checked) {
    rows_.at(index).item.checked = checked;
    tell({ListChange::RowState, index});
}

void ListView::setImageIndex(int index, int imageIndex) {
    rows_.at(index).item.imageIndex = imageIndex;
    tell({ListChange::RowState, index});
}

void ListView::removeItem(int index) {
    // Deselects before erasing, so onSelectItem gets the row's index while that row still exists.
    if (rows_.at(index).selected) changeSelection(index, false);
    rows_.erase(rows_.begin() + index);
    // Losing the focused row leaves no focus; a focus further down shifts up by one.
    if (itemFocused_ == index)
        itemFocused_ = -1;
    else if (itemFocused_ > index)
        --itemFocused_;
    tell({ListChange::RowRemoved, index});
}

void ListView::clear() {
    // Clearing drops the selection quietly, like deleting all rows of a real list at once.
    rows_.clear();
    itemFocused_ = -1;
    tell({ListChange::Rows});
}

void ListView::setRows(std::vector<ListItem> rows) {
    rows_.clear();
    for (ListItem& item : rows)
        rows_.push_back(Row{std::move(item), false});
    itemFocused_ = -1;
    tell({ListChange::Rows});
}

void ListView::beginUpdate() {
    // Only the outermost beginUpdate starts a batch; nested calls just count.
    if (updateDepth_++ > 0) return;
    // UpdateBegun here marks that nothing is held yet.
    held_ = ListChange::UpdateBegun;
    backend().listChanged(*this, {ListChange::UpdateBegun});
}

void ListView::endUpdate() {
    // An extra endUpdate at depth 0 is ignored, and inner calls only count down.
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    // The held change goes out before UpdateEnded, and only if something changed in the batch.
    if (held_ != ListChange::UpdateBegun) backend().listChanged(*this, {held_});
    backend().listChanged(*this, {ListChange::UpdateEnded});
}

void ListView::tell(ListChange change) {
    if (updateDepth_ == 0) {
        backend().listChanged(*this, change);
        return;
    }
    // Batched changes widen: any row change is held as Rows, and once Columns is held it stays.
    // Example: setCaption, then addColumn, then setItem leaves Columns.
    if (held_ != ListChange::Columns)
        held_ = change.kind == ListChange::Columns ? ListChange::Columns : ListChange::Rows;
}

int ListView::selectedIndex() const {
    for (int i = 0; i < count(); ++i)
        if (rows_[i].selected) return i;
    return -1;
}

std::vector<int> ListView::selectedIndices() const {
    std::vector<int> selected;
    for (int i = 0; i < count(); ++i)
        if (rows_[i].selected) selected.push_back(i);
    return selected;
}

bool ListView::isSelected(int index) const {
    return rows_.at(index).selected;
}

// Callers check the index; this one does not.
void ListView::changeSelection(int index, bool selected) {
    rows_[index].selected = selected;
    tell({ListChange::RowState, index});
    if (onSelectItem) onSelectItem(index, selected);
}

void ListView::selectOnly(int index) {
    // The other rows are cleared first, in row order, before the new row is selected, so handlers
    // see the old selection go before the new one arrives.
    for (int i = 0; i < count(); ++i)
        if (i != index && rows_[i].selected) changeSelection(i, false);
    // An index of -1, or any out-of-range index, leaves nothing selected; a row that is already
    // selected is not reported again.
    if (index >= 0 && index < count() && !rows_[index].selected) changeSelection(index, true);
}

void ListView::setSelected(int index, bool selected) {
    if (index < 0 || index >= count()) return;
    // Without multi-select, selecting one row clears every other row first.
    if (selected && !multiSelect_) {
        selectOnly(index);
        return;
    }
    if (rows_[index].selected != selected) changeSelection(index, selected);
}

void ListView::setItemFocused(int index) {
    int old = itemFocused_;
    // Any out-of-range index means no focus.
    itemFocused_ = index >= 0 && index < count() ? index : -1;
    // Only a row that lost the focus is told; the new row is told even when it was already
    // focused.
    if (old >= 0 && old != itemFocused_) tell({ListChange::RowState, old});
    if (itemFocused_ >= 0) tell({ListChange::RowState, itemFocused_});
}

void ListView::clickItem(int index) {
    if (!enabled() || index < 0 || index >= count()) return;
    selectOnly(index);
    setItemFocused(index);
    click();
}

void ListView::dblClickItem(int index) {
    if (!enabled() || index < 0 || index >= count()) return;
    // The full click runs first, selecting and focusing the row and calling click(), before
    // onDblClick.
    clickItem(index);
    if (onDblClick) onDblClick();
}

void ListView::toggleCheck(int index) {
    // Does nothing unless the list shows tick boxes.
    if (!enabled() || !checkBoxes_ || index < 0 || index >= count()) return;
    setChecked(index, !rows_[index].item.checked);
    if (onItemChecked) onItemChecked(index);
}

void ListView::pressItem(int index) {
    if (!enabled()) return;
    mousePressBegan(index);
    // clickItem ignores -1, so a press elsewhere only runs onMouseDown.
    clickItem(index);
    mousePressEnded();
}

bool ListView::contextPopup(int x, int y) {
    if (!enabled() || !popupMenu_) return false;
    // Only opens the menu; this call selects no row.
    popupMenu_->popup(x, y);
    return true;
}

void ListView::mousePressBegan(int index) {
    mousePressing_ = true;
    // An index past the last row is passed on as -1; a negative index passes unchanged.
    if (onMouseDown) onMouseDown(index < count() ? index : -1);
}

} // namespace kit
