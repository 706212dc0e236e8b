/*
 * Tests the tab control through a fixture with one form holding a page control and three sheets,
 * created in the order A, B, C. The fixture records each sheet's show and exit callbacks and the
 * control's change callback into one shared event list. Each test compares that list and the
 * active page after a user pick, a programmatic pick, hiding tabs, or Ctrl+Tab keys sent to the
 * form. The last test nests a second page control inside a sheet.
 */
#include "kit/PageControl.h"
#include "KitTest.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/KeyCodes.h"

#include <string>
#include <vector>

namespace {

class PageControlTest : public KitTest {
  protected:
    // The lambdas capture the sheet pointer by value, so each one logs its own sheet's name. The
    // sheets are members of the fixture, so the pointers stay valid for the whole test.
    PageControlTest() {
        for (kit::TabSheet* sheet : {&sheetA, &sheetB, &sheetC}) {
            sheet->onShow = [this, sheet] { events.push_back("show " + sheet->name()); };
            sheet->onExit = [this, sheet] { events.push_back("exit " + sheet->name()); };
        }
        pages.onChange = [this] { events.push_back("change"); };
    }

    kit::Form form{"TFormTabs"};
    kit::PageControl pages{form, "PageControl1"};
    // Each sheet joins `pages` in declaration order, which fixes the tab indices to A=0, B=1, C=2.
    // No test selects a page first, so sheetA starts active.
    kit::TabSheet sheetA{form, "sheetA", pages};
    kit::TabSheet sheetB{form, "sheetB", pages};
    kit::TabSheet sheetC{form, "sheetC", pages};
    std::vector<std::string> events;
};

// The user path (`selectTab`) fires exit, show and change. The programmatic path (`setActivePage`)
// fires only exit and show. Setting the page that is already active fires nothing, which is why
// the second call to sheetB adds no events.
TEST_F(PageControlTest, SwitchingPagesRunsExitThenShowAndChangeOnlyForTheUser) {
    EXPECT_EQ(pages.activePage(), &sheetA);
    pages.selectTab(sheetC);
    pages.setActivePage(&sheetB);
    pages.setActivePage(&sheetB);
    EXPECT_EQ(events, (std::vector<std::string>{"exit sheetA", "show sheetC", "change",
                                                "exit sheetC", "show sheetB"}));
    // sheetB is the second sheet added, so its index is 1.
    EXPECT_EQ(pages.activePageIndex(), 1);
}

TEST_F(PageControlTest, HidingTheActiveTabMovesToAVisibleOne) {
    pages.setActivePage(&sheetC);
    sheetC.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &sheetB); // none after it: the one before

    sheetA.setTabVisible(false); // not active: stays
    EXPECT_EQ(pages.activePage(), &sheetB);

    events.clear();
    pages.selectTab(sheetC); // hidden tabs cannot be picked
    EXPECT_EQ(pages.activePage(), &sheetB);
    EXPECT_TRUE(events.empty());

    sheetB.setTabVisible(false);
    // With A and C already hidden, hiding B leaves no visible tab, so the control ends with no
    // active page instead of keeping a hidden one.
    EXPECT_EQ(pages.activePage(), nullptr);
}

// Paired with the test above: when the hidden active tab has a visible tab after it, that next tab
// wins over the one before.
TEST_F(PageControlTest, HidingTheActiveTabPrefersTheNextOne) {
    sheetA.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &sheetB);
}

// `lists` sits on sheetC and owns two sheets, with `unapproved` active first. `outside` has no
// parent sheet. Hiding sheetB means every turn of `pages` must skip index 1.
TEST_F(PageControlTest, CtrlTabTurnsTheVisibleTabsRoundAndCtrlShiftTabBack) {
    kit::Button inner{form, "btnOnGuest", &sheetB};
    kit::PageControl lists{form, "PageControlUserControl", &sheetC};
    kit::TabSheet unapproved{form, "UserConrolTabSheet1", lists};
    kit::TabSheet approved{form, "UserConrolTabSheet2", lists};
    kit::Button outside{form, "btnClose"};
    sheetB.setTabVisible(false);
    const kit::ShiftState ctrl = kit::kShiftCtrl;
    const kit::ShiftState ctrlShift = kit::kShiftCtrl | kit::kShiftShift;

    // Focus outside any pages: the form's first pages turn; hidden tabs are passed over.
    outside.setFocus();
    events.clear();
    EXPECT_TRUE(form.keyDown(kit::kKeyTab, ctrl));
    EXPECT_EQ(pages.activePage(), &sheetC);
    // A Ctrl+Tab turn counts as a user pick, so it fires change as well as exit and show.
    EXPECT_EQ(events, (std::vector<std::string>{"exit sheetA", "show sheetC", "change"}));
    EXPECT_TRUE(form.keyDown(kit::kKeyTab, ctrl));
    EXPECT_EQ(pages.activePage(), &sheetA); // round from the last
    // Ctrl+Shift+Tab steps backward. From sheetA there is nothing earlier, so it wraps to the last
    // visible tab, sheetC, again skipping hidden sheetB.
    EXPECT_TRUE(form.keyDown(kit::kKeyTab, ctrlShift));
    EXPECT_EQ(pages.activePage(), &sheetC);

    // Focus inside nested pages: the innermost pages turn.
    lists.setFocus();
    // Focus is now in `lists`, so the key turns only `lists`, from `unapproved` to `approved`. The
    // outer control's page is unchanged.
    EXPECT_TRUE(form.keyDown(kit::kKeyTab, ctrl));
    EXPECT_EQ(lists.activePage(), &approved);
    EXPECT_EQ(pages.activePage(), &sheetC);

    // Tab alone is left to the system's dialog navigation.
    EXPECT_FALSE(form.keyDown(kit::kKeyTab, kit::kShiftNone));
    EXPECT_EQ(lists.activePage(), &approved);
}

} // namespace
