#include "kit/ListView.h"

namespace kit {

void ListView::addColumn(const std::string& caption, int width) {
    columns_.push_back(ListColumn{caption, width});
    changed();
}

void ListView::setColumnCaption(int column, const std::string& caption) {
    columns_.at(column).caption = caption;
    changed();
}

void ListView::setCheckBoxes(bool on) {
    checkBoxes_ = on;
    changed();
}

const ListItem& ListView::item(int index) const {
    return rows_.at(index).item;
}

int ListView::addItem(ListItem item) {
    rows_.push_back(Row{std::move(item), false});
    changed();
    return count() - 1;
}

void ListView::insertItem(int index, ListItem item) {
    if (index < 0 || index > count()) index = count();
    rows_.insert(rows_.begin() + index, Row{std::move(item), false});
    if (itemFocused_ >= index) ++itemFocused_;
    changed();
}

void ListView::setItem(int index, ListItem item) {
    rows_.at(index).item = std::move(item);
    changed();
}

void ListView::setCaption(int index, const std::string& caption) {
    rows_.at(index).item.caption = caption;
    changed();
}

void ListView::setSubItem(int index, int sub, const std::string& text) {
    std::vector<std::string>& subItems = rows_.at(index).item.subItems;
    if (sub < 0) return;
    if (static_cast<int>(subItems.size()) <= sub) subItems.resize(sub + 1);
    subItems[sub] = text;
    changed();
}

std::string ListView::cellText(int index, int column) const {
    const ListItem& row = item(index);
    if (column == 0) return row.caption;
    if (column < 0 || column > static_cast<int>(row.subItems.size())) return {};
    return row.subItems[column - 1];
}

void ListView::setChecked(int index, bool checked) {
    rows_.at(index).item.checked = checked;
    changed();
}

void ListView::setImageIndex(int index, int imageIndex) {
    rows_.at(index).item.imageIndex = imageIndex;
    changed();
}

void ListView::removeItem(int index) {
    if (rows_.at(index).selected) changeSelection(index, false);
    rows_.erase(rows_.begin() + index);
    if (itemFocused_ == index)
        itemFocused_ = -1;
    else if (itemFocused_ > index)
        --itemFocused_;
    changed();
}

void ListView::clear() {
    // Clearing drops the selection quietly, like deleting all rows of a real list at once.
    rows_.clear();
    itemFocused_ = -1;
    changed();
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

void ListView::changeSelection(int index, bool selected) {
    rows_[index].selected = selected;
    changed();
    if (onSelectItem) onSelectItem(index, selected);
}

void ListView::selectOnly(int index) {
    for (int i = 0; i < count(); ++i)
        if (i != index && rows_[i].selected) changeSelection(i, false);
    if (index >= 0 && index < count() && !rows_[index].selected) changeSelection(index, true);
}

void ListView::setSelected(int index, bool selected) {
    if (index < 0 || index >= count()) return;
    if (selected && !multiSelect_) {
        selectOnly(index);
        return;
    }
    if (rows_[index].selected != selected) changeSelection(index, selected);
}

void ListView::setItemFocused(int index) {
    itemFocused_ = index >= 0 && index < count() ? index : -1;
    changed();
}

void ListView::clickItem(int index) {
    if (!enabled() || index < 0 || index >= count()) return;
    selectOnly(index);
    setItemFocused(index);
    click();
}

void ListView::dblClickItem(int index) {
    if (!enabled() || index < 0 || index >= count()) return;
    clickItem(index);
    if (onDblClick) onDblClick();
}

void ListView::toggleCheck(int index) {
    if (!enabled() || !checkBoxes_ || index < 0 || index >= count()) return;
    setChecked(index, !rows_[index].item.checked);
    if (onItemChecked) onItemChecked(index);
}

} // namespace kit
