/*
 * Tests the list view model. It covers rows made of a caption plus sub-items, single and multi
 * selection with a focused row, removal and replacement, tick boxes, clicks and presses, and the
 * change notices sent to the backend. ListViewTest builds a two-column list of three rows and logs
 * every selection event as index plus "+" or "-". ListMirror is installed as the backend by
 * ListViewChangeTest and rebuilds only the part each notice names. Comparing its copy with the
 * model catches a notice that names the wrong row, column or kind. Batches opened with beginUpdate
 * must report once, at the outermost end.
 */
#include "kit/ListView.h"
#include "KitTest.h"
#include "kit/Form.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ListViewTest : public KitTest {
  protected:
    ListViewTest() {
        list.addColumn("SSID", 150);
        list.addColumn("Connected", 80);
        for (const char* ssid : {"alpha", "beta", "gamma"})
            list.addItem(kit::ListItem{ssid, {"", "WPA2"}, 0, false, 0});
        list.onSelectItem = [this](int index, bool selected) {
            events.push_back(std::to_string(index) + (selected ? "+" : "-"));
        };
    }

    kit::Form form{"TFormPanel"};
    kit::ListView list{form, "WirelessListView"};
    std::vector<std::string> events;
};

// Column 0 is the caption and column n is subItems[n-1], so column 2 gives WPA2, and a column past
// the end gives "". setSubItem at index 4 grows the sub-items to 5, readable as column 5.
TEST_F(ListViewTest, RowsHoldCaptionAndSubItems) {
    list.setSubItem(1, 0, "Connected");
    list.setSubItem(2, 4, "far");
    EXPECT_EQ(list.cellText(1, 0), "beta");
    EXPECT_EQ(list.cellText(1, 1), "Connected");
    EXPECT_EQ(list.cellText(1, 2), "WPA2");
    EXPECT_EQ(list.cellText(0, 9), "");
    EXPECT_EQ(list.item(2).subItems.size(), 5u);
    EXPECT_EQ(list.cellText(2, 5), "far");
}

// Moving a single selection reports the old row's loss before the new row's gain (0+, 0-, 2+), and
// focus follows the selection.
TEST_F(ListViewTest, SingleSelectionMovesAndReportsTheOldRowFirst) {
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.clickItem(0);
    list.clickItem(2);
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.itemFocused(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"}));

    list.setSelected(1, true);
    EXPECT_EQ(list.selectedIndices(), (std::vector<int>{1}));
    // selectOnly(-1) clears the selection.
    list.selectOnly(-1);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(ListViewTest, MultiSelectKeepsOtherRows) {
    list.setMultiSelect(true);
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_EQ(list.selectedIndices(), (std::vector<int>{0, 2}));
    list.setSelected(0, false);
    EXPECT_EQ(list.selectedIndices(), (std::vector<int>{2}));
}

TEST_F(ListViewTest, RemovingRowsKeepsSelectionAndFocusOnTheSameRows) {
    list.clickItem(2);
    events.clear();
    // gamma moves from index 2 to 1, and selection and focus move with it without any event.
    list.removeItem(0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(list.item(1).caption, "gamma");
    EXPECT_EQ(list.itemFocused(), 1);

    list.removeItem(1); // the selected row goes: its deselection is reported
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.itemFocused(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"1-"}));

    list.clear();
    EXPECT_EQ(list.count(), 0);
}

// setItem replaces the row's fields, data included, but keeps its selected state.
TEST_F(ListViewTest, ReplacingARowKeepsItsSelection) {
    list.clickItem(1);
    list.setItem(1, kit::ListItem{"delta", {}, 2, true, 42});
    EXPECT_TRUE(list.isSelected(1));
    EXPECT_EQ(list.item(1).data, 42);
}

// toggleCheck does nothing until tick boxes are shown. Once they are, it flips checked and calls
// onItemChecked with the row.
TEST_F(ListViewTest, TickBoxesToggleOnlyWhenShown) {
    std::vector<int> checked;
    list.onItemChecked = [&](int index) { checked.push_back(index); };
    list.toggleCheck(0);
    EXPECT_FALSE(list.item(0).checked);
    list.setCheckBoxes(true);
    list.toggleCheck(0);
    EXPECT_TRUE(list.item(0).checked);
    EXPECT_EQ(checked, (std::vector<int>{0}));
}

// Double-click selects the row before onDblClick runs. Index 7 is past the rows and leaves the
// selection at 1.
TEST_F(ListViewTest, DoubleClickSelectsTheRowFirst) {
    int selectedAtDblClick = -2;
    list.onDblClick = [&] { selectedAtDblClick = list.selectedIndex(); };
    list.dblClickItem(1);
    EXPECT_EQ(selectedAtDblClick, 1);
    list.dblClickItem(7);
    EXPECT_EQ(list.selectedIndex(), 1);
}

// Pressing row 2 is heard while focus is still on 0. 0- and 2+ then follow with mousePressing
// true. A press at 9 falls below the rows and is reported as -1. Row 2's loss then comes with
// mousePressing already false.
TEST_F(ListViewTest, AMousePressIsHeardBeforeTheSelectionItCausesAndEndsAfterIt) {
    list.onMouseDown = [this](int index) {
        events.push_back("press " + std::to_string(index) + " focus " +
                         std::to_string(list.itemFocused()));
    };
    list.onSelectItem = [this](int index, bool selected) {
        events.push_back(std::to_string(index) + (selected ? "+" : "-") +
                         (list.mousePressing() ? " pressing" : ""));
    };
    list.clickItem(0);
    list.pressItem(2);
    list.pressItem(9); // below the last row
    EXPECT_FALSE(list.mousePressing());
    list.setSelected(1, true);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "press 2 focus 0", "0- pressing",
                                                "2+ pressing", "press -1 focus 2", "2-", "1+"}));
}

// Plays a window that takes only the part each change names, so that a wrong row, column or
// kind leaves it showing something else than the model.
class ListMirror : public kit::HeadlessBackend {
  public:
    // Copies everything at once, so shown starts equal to the model.
    explicit ListMirror(const kit::ListView& list) : list_(list) { copyAll(); }

    void listChanged(kit::Control&, const kit::ListChange& change) override {
        using kit::ListChange;
        const char* names[] = {"cell", "state",   "row",   "insert", "remove",
                               "rows", "columns", "begun", "ended"};
        // names is indexed by change.kind, so its order has to follow the ListChange kinds.
        std::string record = names[change.kind];
        // Every kind up to RowRemoved carries a row, and only Cell carries a column. A sub-item
        // change on row 1 is therefore recorded as "cell 1 1".
        if (change.kind <= ListChange::RowRemoved) record += " " + std::to_string(change.row);
        if (change.kind == ListChange::Cell) record += " " + std::to_string(change.column);
        changes.push_back(record);
        switch (change.kind) {
        case ListChange::Cell:
            shown.at(change.row).at(change.column) = list_.cellText(change.row, change.column);
            break;
        case ListChange::RowState:
            // The state string is kept as the last element of each mirrored row.
            shown.at(change.row).back() = stateOf(change.row);
            break;
        case ListChange::Row:
            shown.at(change.row) = rowOf(change.row);
            break;
        case ListChange::RowInserted:
            // The inserted row is read from the model at its new index.
            shown.insert(shown.begin() + change.row, rowOf(change.row));
            break;
        case ListChange::RowRemoved:
            shown.erase(shown.begin() + change.row);
            break;
        case ListChange::Rows:
        case ListChange::Columns:
            copyAll();
            break;
        // begun and ended change nothing that is shown.
        default:
            break;
        }
    }

    // What the model holds, in the form the mirror keeps it.
    std::vector<std::vector<std::string>> model() const {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < list_.count(); ++i)
            rows.push_back(rowOf(i));
        return rows;
    }

    std::vector<std::vector<std::string>> shown;
    std::vector<std::string> changes;

  private:
    // The cells of every column, then the row's state.
    std::vector<std::string> rowOf(int index) const {
        std::vector<std::string> row;
        for (size_t column = 0; column < list_.columns().size(); ++column)
            row.push_back(list_.cellText(index, static_cast<int>(column)));
        row.push_back(stateOf(index));
        return row;
    }
    // Builds the state from flags followed by the image index. A selected, focused, unticked row
    // with image 0 gives "SF0".
    std::string stateOf(int index) const {
        const kit::ListItem& item = list_.item(index);
        return std::string(list_.isSelected(index) ? "S" : "") +
               (list_.itemFocused() == index ? "F" : "") + (item.checked ? "C" : "") +
               std::to_string(item.imageIndex);
    }
    void copyAll() { shown = model(); }

    const kit::ListView& list_;
};

class ListViewChangeTest : public ListViewTest {
  protected:
    // The constructor routes the fixture list's notices to mirror, and the destructor detaches it.
    ListViewChangeTest() { kit::setBackend(&mirror); }
    ~ListViewChangeTest() override { kit::setBackend(nullptr); }

    // Built after the base has filled the list, so its first copy already holds the three rows.
    ListMirror mirror{list};
};

// Each case builds a fresh list with its own mirror and clears the set-up notices, so the case's
// notices are the only ones left. Selecting 2 after 0 tells row 0 twice: once when it is selected
// and once when it loses the selection. The third notice, for row 2, carries its new state.
TEST_F(ListViewChangeTest, EachChangeNamesOnlyWhatChanged) {
    struct Case {
        const char* what;
        std::function<void(kit::ListView&)> change;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"caption", [](kit::ListView& l) { l.setCaption(1, "b"); }, {"cell 1 0"}},
        {"sub-item", [](kit::ListView& l) { l.setSubItem(2, 0, "yes"); }, {"cell 2 1"}},
        {"tick", [](kit::ListView& l) { l.setChecked(0, true); }, {"state 0"}},
        {"image", [](kit::ListView& l) { l.setImageIndex(2, 3); }, {"state 2"}},
        {"whole row",
         [](kit::ListView& l) {
             l.setItem(0, kit::ListItem{"z", {"1", "2"}, -1, false, 0});
         },
         {"row 0"}},
        {"append",
         [](kit::ListView& l) {
             l.addItem(kit::ListItem{"delta", {}});
         },
         {"insert 3"}},
        {"insert",
         [](kit::ListView& l) {
             l.insertItem(1, kit::ListItem{"a2", {}});
         },
         {"insert 1"}},
        {"remove", [](kit::ListView& l) { l.removeItem(0); }, {"remove 0"}},
        {"select moves",
         [](kit::ListView& l) {
             l.selectOnly(0);
             l.selectOnly(2);
         },
         {"state 0", "state 0", "state 2"}},
        {"focus moves",
         [](kit::ListView& l) {
             l.setItemFocused(1);
             l.setItemFocused(-1);
         },
         {"state 1", "state 1"}},
        {"all rows",
         [](kit::ListView& l) {
             l.setRows({kit::ListItem{"only", {}}});
         },
         {"rows"}},
        {"clear", [](kit::ListView& l) { l.clear(); }, {"rows"}},
        {"column", [](kit::ListView& l) { l.addColumn("Signal", 60); }, {"columns"}},
        {"tick boxes", [](kit::ListView& l) { l.setCheckBoxes(true); }, {"columns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Form other{"TFormOther"};
        kit::ListView fresh{other, "Fresh"};
        ListMirror freshMirror{fresh};
        kit::setBackend(&freshMirror);
        fresh.addColumn("SSID", 150);
        fresh.addColumn("Connected", 80);
        for (const char* ssid : {"alpha", "beta", "gamma"})
            fresh.addItem(kit::ListItem{ssid, {"", "WPA2"}});
        freshMirror.changes.clear();
        c.change(fresh);
        // The backend is restored before fresh and freshMirror leave scope, so it never points at
        // a destroyed mirror.
        kit::setBackend(&mirror);
        EXPECT_EQ(freshMirror.changes, c.told);
        EXPECT_EQ(freshMirror.shown, freshMirror.model());
    }
}

// A mixed sequence of changes. The mirror applies only the parts each notice names and must still
// end equal to the model.
TEST_F(ListViewChangeTest, AWindowTakingOnlyThePartsKeepsShowingTheModel) {
    list.setCheckBoxes(true);
    list.clickItem(2);
    list.insertItem(0, kit::ListItem{"first", {"x"}, -1, false, 0});
    list.setSubItem(3, 1, "Open");
    list.toggleCheck(1);
    list.removeItem(2);
    list.setItemFocused(0);
    list.setItem(1, kit::ListItem{"beta2", {"y", "z"}, 1, true, 0});
    list.addItem(kit::ListItem{"last", {}});
    list.removeItem(3);
    EXPECT_EQ(mirror.shown, mirror.model());
}

// Only the outermost beginUpdate reports begun. The inner end reports nothing. The outer end sends
// one rows notice for all 64 rows of six cells, then ended.
TEST_F(ListViewChangeTest, ABatchTellsOnceAtTheOutermostEnd) {
    list.beginUpdate();
    list.clear();
    list.beginUpdate();
    for (int row = 0; row < 64; ++row) {
        list.addItem(kit::ListItem{});
        for (int column = 0; column < 6; ++column)
            if (column == 0)
                list.setCaption(row, "r" + std::to_string(row));
            else
                list.setSubItem(row, column - 1, std::to_string(row * column));
    }
    list.endUpdate();
    EXPECT_TRUE(list.updating());
    EXPECT_EQ(mirror.changes, (std::vector<std::string>{"begun"}));
    list.endUpdate();
    EXPECT_FALSE(list.updating());
    EXPECT_EQ(mirror.changes, (std::vector<std::string>{"begun", "rows", "ended"}));
    EXPECT_EQ(mirror.shown.size(), 64u);
    EXPECT_EQ(mirror.shown, mirror.model());

    // An unpaired end is ignored; a batch that changed nothing only ends; columns widen it.
    mirror.changes.clear();
    // The unpaired end reports nothing. The empty batch reports only begun and ended. A batch that
    // adds a column reports columns, and that copy also covers the caption edits made in the same
    // batch.
    list.endUpdate();
    list.beginUpdate();
    list.endUpdate();
    list.beginUpdate();
    list.setCaption(0, "r0'");
    list.addColumn("Signal", 60);
    list.setCaption(1, "r1'");
    list.endUpdate();
    EXPECT_EQ(mirror.changes,
              (std::vector<std::string>{"begun", "ended", "begun", "columns", "ended"}));
    EXPECT_EQ(mirror.shown, mirror.model());
}

} // namespace

namespace {

TEST_F(ListViewTest, AHiddenColumnKeepsItsCells) {
    // Width 0 only hides the column, and its cells stay readable.
    list.setColumnWidth(1, 0);
    EXPECT_EQ(list.columns()[1].width, 0);
    EXPECT_EQ(list.cellText(0, 2), "WPA2");
    list.onInfoTip = [this](int index) { return "tip " + list.item(index).caption; };
    EXPECT_EQ(list.onInfoTip(1), "tip beta");
}

} // namespace
