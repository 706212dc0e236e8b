#pragma once
// A report-style list: columns, and rows of a caption plus sub-items. Rows change through the
// list so that the backend hears of it, told which part changed so that it redraws only that;
// between beginUpdate and endUpdate changes gather into one at the end. Selecting runs
// onSelectItem for every row whose selection changes (the old row first); code and user
// selection alike.
#include "kit/Control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

class PopupMenu;

struct ListColumn {
    std::string caption;
    int width = 50; // pixels at 96 DPI; the backend scales them with the screen's
};

// A row's text in the list's own colour.
constexpr uint32_t kDefaultTextColor = 0xFFFFFFFF;

struct ListItem {
    std::string caption;
    std::vector<std::string> subItems;
    int imageIndex = -1;
    bool checked = false;
    intptr_t data = 0;
    // Pictures of the sub-items, in the order of subItems (-1 or missing: none).
    std::vector<int> subItemImages{};
    // 0x00BBGGRR, or kDefaultTextColor.
    uint32_t textColor = kDefaultTextColor;
};

// What changed in a list view, for the backend: one cell, one row's state (selection, focus,
// tick, image), one whole row, a row inserted or removed, every row, or the columns and style
// (everything). A batch starts with UpdateBegun and ends with UpdateEnded, after the change
// that covers the batch.
struct ListChange {
    enum Kind {
        // The kinds up to RowRemoved concern the one row `row`.
        Cell,
        RowState,
        Row,
        RowInserted,
        RowRemoved,
        Rows,
        Columns,
        UpdateBegun,
        UpdateEnded
    };
    Kind kind;
    int row = -1;
    int column = -1;
};

class ListView : public Control {
  public:
    using Control::Control;

    const std::vector<ListColumn>& columns() const { return columns_; }
    void addColumn(const std::string& caption, int width);
    void setColumnCaption(int column, const std::string& caption);
    // Width 0 hides a column; its cells still hold their texts.
    void setColumnWidth(int column, int width);

    bool checkBoxes() const { return checkBoxes_; }
    void setCheckBoxes(bool on);
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on) { multiSelect_ = on; }

    int count() const { return static_cast<int>(rows_.size()); }
    const ListItem& item(int index) const;
    // Adds a row at the end and returns its index.
    int addItem(ListItem item);
    void insertItem(int index, ListItem item);
    // Replaces a row's content; its selection stays.
    void setItem(int index, ListItem item);
    void setCaption(int index, const std::string& caption);
    // Sub-item `sub` (0 is the second column); missing sub-items are added empty.
    void setSubItem(int index, int sub, const std::string& text);
    // The text of a column: the caption for 0, else the sub-item (empty when missing).
    std::string cellText(int index, int column) const;
    void setChecked(int index, bool checked);
    void setImageIndex(int index, int imageIndex);
    void removeItem(int index);
    void clear();
    // Replaces every row at once; like clear(), the selection goes quietly.
    void setRows(std::vector<ListItem> rows);

    // Gathers the changes until the outermost endUpdate, which tells the backend once.
    void beginUpdate();
    void endUpdate();
    bool updating() const { return updateDepth_ > 0; }

    // First selected row, or -1.
    int selectedIndex() const;
    std::vector<int> selectedIndices() const;
    bool isSelected(int index) const;
    // Selects one row only (-1: none).
    void selectOnly(int index);
    // Adds or removes one row; without multi-select, selecting clears the others.
    void setSelected(int index, bool selected);
    int itemFocused() const { return itemFocused_; }
    void setItemFocused(int index);

    // User entry points: a click or double click on a row selects and focuses it first; a
    // click on a row's tick box toggles it.
    void clickItem(int index);
    void dblClickItem(int index);
    void toggleCheck(int index);
    // A mouse press on a row (-1: elsewhere, or on a tick box) that then clicks it.
    void pressItem(int index);
    // The backend's side of a press: onMouseDown runs before the press selects anything, and
    // mousePressing() is true until the press has been handled.
    void mousePressBegan(int index);
    void mousePressEnded() { mousePressing_ = false; }
    bool mousePressing() const { return mousePressing_; }
    // The menu a right click or the context-menu key opens over the list; none by default.
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }
    // The user asks for the list's context menu at a screen point (a right click selects the
    // row under it first). Returns whether a menu opened.
    bool contextPopup(int x, int y);

    std::function<void(int index, bool selected)> onSelectItem;
    std::function<void()> onDblClick;
    // The tip shown while the mouse rests on a row; empty shows none.
    std::function<std::string(int index)> onInfoTip;
    std::function<void(int index)> onItemChecked;
    std::function<void(int index)> onMouseDown;

  private:
    struct Row {
        ListItem item;
        bool selected = false;
    };
    void changeSelection(int index, bool selected);
    void tell(ListChange change);

    std::vector<ListColumn> columns_;
    std::vector<Row> rows_;
    bool checkBoxes_ = false;
    bool multiSelect_ = false;
    int itemFocused_ = -1;
    int updateDepth_ = 0;
    bool mousePressing_ = false;
    PopupMenu* popupMenu_ = nullptr;
    // The widest change held back by the batch: Rows or Columns, or UpdateBegun for none.
    ListChange::Kind held_ = ListChange::UpdateBegun;
};

} // namespace kit
