#include "kit/ListView.h"
#include "KitTest.h"
#include "kit/Form.h"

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

    kit::Form form{"TFormSiteSurvey"};
    kit::ListView list{form, "WirelessListView"};
    std::vector<std::string> events;
};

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

TEST_F(ListViewTest, ReplacingARowKeepsItsSelection) {
    list.clickItem(1);
    list.setItem(1, kit::ListItem{"delta", {}, 2, true, 42});
    EXPECT_TRUE(list.isSelected(1));
    EXPECT_EQ(list.item(1).data, 42);
}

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

TEST_F(ListViewTest, DoubleClickSelectsTheRowFirst) {
    int selectedAtDblClick = -2;
    list.onDblClick = [&] { selectedAtDblClick = list.selectedIndex(); };
    list.dblClickItem(1);
    EXPECT_EQ(selectedAtDblClick, 1);
    list.dblClickItem(7);
    EXPECT_EQ(list.selectedIndex(), 1);
}

} // namespace
