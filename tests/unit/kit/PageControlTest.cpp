#include "kit/PageControl.h"
#include "KitTest.h"
#include "kit/Form.h"

#include <string>
#include <vector>

namespace {

class PageControlTest : public KitTest {
  protected:
    PageControlTest() {
        for (kit::TabSheet* sheet : {&TabSheetWireless, &TabSheetGuest, &TabSheetUserControl}) {
            sheet->onShow = [this, sheet] { events.push_back("show " + sheet->name()); };
            sheet->onExit = [this, sheet] { events.push_back("exit " + sheet->name()); };
        }
        pages.onChange = [this] { events.push_back("change"); };
    }

    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControl1"};
    kit::TabSheet TabSheetWireless{form, "TabSheetWireless", pages};
    kit::TabSheet TabSheetGuest{form, "TabSheetGuest", pages};
    kit::TabSheet TabSheetUserControl{form, "TabSheetUserControl", pages};
    std::vector<std::string> events;
};

TEST_F(PageControlTest, SwitchingPagesRunsExitThenShowAndChangeOnlyForTheUser) {
    EXPECT_EQ(pages.activePage(), &TabSheetWireless);
    pages.selectTab(TabSheetUserControl);
    pages.setActivePage(&TabSheetGuest);
    pages.setActivePage(&TabSheetGuest);
    EXPECT_EQ(events, (std::vector<std::string>{"exit TabSheetWireless", "show TabSheetUserControl",
                                                "change", "exit TabSheetUserControl",
                                                "show TabSheetGuest"}));
    EXPECT_EQ(pages.activePageIndex(), 1);
}

TEST_F(PageControlTest, HidingTheActiveTabMovesToAVisibleOne) {
    pages.setActivePage(&TabSheetUserControl);
    TabSheetUserControl.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &TabSheetGuest); // none after it: the one before

    TabSheetWireless.setTabVisible(false); // not active: stays
    EXPECT_EQ(pages.activePage(), &TabSheetGuest);

    events.clear();
    pages.selectTab(TabSheetUserControl); // hidden tabs cannot be picked
    EXPECT_EQ(pages.activePage(), &TabSheetGuest);
    EXPECT_TRUE(events.empty());

    TabSheetGuest.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), nullptr);
}

TEST_F(PageControlTest, HidingTheActiveTabPrefersTheNextOne) {
    TabSheetWireless.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &TabSheetGuest);
}

} // namespace
