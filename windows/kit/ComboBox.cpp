/*
 * Keeps the items, the chosen index and the text in step: setting the index sets the text, and
 * setting the text looks up the index. Only select and typeText, the user entry points, check the
 * enabled state and run onChange; setters and item changes only notify the backend.
 */
#include "kit/ComboBox.h"

#include <algorithm>

namespace kit {

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    text_.clear();
    changed();
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed();
}

void ComboBox::clear() {
    setItems({});
}

int ComboBox::indexOf(const std::string& item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ComboBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) index = -1;
    itemIndex_ = index;
    text_ = index < 0 ? std::string() : items_[index];
    changed();
}

void ComboBox::setText(const std::string& text) {
    text_ = text;
    // Text that matches no item leaves the index at -1; with duplicate items the first match wins.
    itemIndex_ = indexOf(text);
    changed();
}

void ComboBox::select(int index) {
    if (!enabled()) return;
    setItemIndex(index);
    if (onChange) onChange();
}

void ComboBox::typeText(const std::string& text) {
    if (!enabled()) return;
    setText(text);
    if (onChange) onChange();
}

} // namespace kit
