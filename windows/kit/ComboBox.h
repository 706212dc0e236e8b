#pragma once
// A drop-down list. onChange runs when the user picks an item or edits the text, not when
// code sets the index.
#include "kit/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

class ComboBox : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    int indexOf(const std::string& item) const;

    // -1: nothing chosen. An index out of range chooses nothing.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    // The chosen item's text, or the typed text of an editable box.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    // User entry points.
    void select(int index);
    void typeText(const std::string& text);

    std::function<void()> onChange;

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
};

} // namespace kit
