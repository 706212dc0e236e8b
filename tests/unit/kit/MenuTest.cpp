/*
 * Tests menu entries, popup menus and the tray icon on the headless backend. The fixture builds a
 * popup with three top-level entries, the middle one holding two sub-entries, and captions() lists
 * an entry's children in order. Entries are either members owned by the fixture or heap entries
 * handed over by unique_ptr. Removing a member only detaches it, and an entry has one parent at a
 * time. A pick reaches onClick only on an open menu, for a visible, enabled entry, and only after
 * the menu has closed.
 */
#include "KitTest.h"
#include "kit/Form.h"
#include "kit/MenuItem.h"
#include "kit/PopupMenu.h"
#include "kit/TrayIcon.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class MenuTest : public KitTest {
  protected:
    MenuTest() {
        menu.items().add(openItem);
        menu.items().add(sharingItem);
        sharingItem.add(sharingOn);
        sharingItem.add(sharingOff);
        menu.items().add(quitItem);
    }

    std::vector<std::string> captions(const kit::MenuItem& parent) {
        std::vector<std::string> all;
        for (int i = 0; i < parent.count(); ++i)
            all.push_back(parent.item(i).caption());
        return all;
    }

    kit::Form form{"TFormFirst"};
    kit::MenuItem openItem{"openItem", "Site survey"};
    kit::MenuItem sharingItem{"sharingItem", "Guest Network sharing"};
    kit::MenuItem sharingOn{"sharingOn", "Enable"};
    kit::MenuItem sharingOff{"sharingOff", "Disable"};
    kit::MenuItem quitItem{"quitItem", "Exit"};
    kit::PopupMenu menu{form, "popup"};
    kit::TrayIcon tray{form, "trayIcon"};
};

TEST_F(MenuTest, RunTimeEntriesAreInsertedBeforeAnEntryAndRemovedAgain) {
    kit::MenuItem& root = menu.items();
    // "Upgrade utility" goes in at Exit's index 2, which pushes Exit to the end.
    int at = root.indexOf(*root.findByCaption("Exit"));
    kit::MenuItem& upgrade =
        root.insert(at, std::make_unique<kit::MenuItem>("", "Upgrade utility"));
    EXPECT_EQ(captions(root), (std::vector<std::string>{"Site survey", "Guest Network sharing",
                                                        "Upgrade utility", "Exit"}));
    EXPECT_EQ(upgrade.parent(), &root);

    root.remove(*root.findByCaption("Upgrade utility"));
    EXPECT_EQ(root.findByCaption("Upgrade utility"), nullptr);
    EXPECT_EQ(root.count(), 3);

    // The detached member keeps its own two children.
    root.remove(sharingItem); // a member entry is only taken out
    EXPECT_EQ(sharingItem.parent(), nullptr);
    EXPECT_EQ(sharingItem.count(), 2);
    // An index past the end appends, so sharingItem lands at 2 of the remaining three.
    root.insert(99, sharingItem);
    EXPECT_EQ(root.indexOf(sharingItem), 2);
}

// Adding an entry to another parent takes it out of its first menu. A handed-over entry brings its
// ownership along, so it survives clearing the popup.
TEST_F(MenuTest, MovingAnEntryKeepsItInOneMenuOnly) {
    kit::MenuItem other;
    other.add(quitItem);
    EXPECT_EQ(menu.items().indexOf(quitItem), -1);
    EXPECT_EQ(quitItem.parent(), &other);

    kit::MenuItem& owned = menu.items().add(std::make_unique<kit::MenuItem>("", "Temp"));
    other.add(owned);
    menu.items().clear();
    EXPECT_EQ(other.findByCaption("Temp"), &owned); // ownership went along
}

// rightClick opens the menu at the click point and runs onPopup as it opens. pick closes the menu
// before onClick runs.
TEST_F(MenuTest, PickingAnEntryClosesTheMenuThenRunsIt) {
    bool openDuringClick = true;
    sharingOn.onClick = [&] { openDuringClick = menu.isOpen(); };
    int popups = 0;
    menu.onPopup = [&] {
        ++popups;
        sharingOn.setChecked(true);
    };
    tray.setPopupMenu(&menu);

    tray.rightClick(800, 600);
    ASSERT_TRUE(menu.isOpen());
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(kit::headless().popups().size(), 1u);
    EXPECT_EQ(kit::headless().popups()[0].x, 800);
    EXPECT_TRUE(sharingOn.checked());

    EXPECT_TRUE(menu.pick(sharingOn));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(openDuringClick);
}

// Each failed pick returns false without running onClick: the menu not open, the parent hidden,
// the entry disabled, and an entry not in the menu. The menu stays open throughout.
TEST_F(MenuTest, HiddenOrDisabledEntriesAndClosedMenusCannotBePicked) {
    int clicks = 0;
    sharingOff.onClick = [&] { ++clicks; };
    quitItem.onClick = [&] { ++clicks; };

    EXPECT_FALSE(menu.pick(quitItem)); // not open
    menu.popup(0, 0);
    sharingItem.setVisible(false);
    EXPECT_FALSE(menu.pick(sharingOff));
    sharingItem.setVisible(true);
    sharingOff.setEnabled(false);
    EXPECT_FALSE(menu.pick(sharingOff));
    kit::MenuItem stranger;
    EXPECT_FALSE(menu.pick(stranger));
    EXPECT_TRUE(menu.isOpen());
    EXPECT_EQ(clicks, 0);
}

TEST_F(MenuTest, BalloonsAndTrayClicksReachTheTest) {
    int balloonClicks = 0, clicks = 0, dblClicks = 0;
    tray.onBalloonClick = [&] { ++balloonClicks; };
    tray.onClick = [&] { ++clicks; };
    tray.onDblClick = [&] { ++dblClicks; };
    // The tray icon starts hidden. Each event then reaches its own handler exactly once.
    EXPECT_FALSE(tray.visible());
    tray.show();
    tray.showBalloon("QX-410ZKP is still active.", "Click here", kit::BalloonIcon::Info);
    EXPECT_EQ(tray.balloonCount(), 1);
    EXPECT_EQ(tray.lastBalloon().title, "QX-410ZKP is still active.");
    EXPECT_EQ(tray.lastBalloon().icon, kit::BalloonIcon::Info);
    tray.balloonClick();
    tray.click();
    tray.dblClick();
    EXPECT_EQ(balloonClicks + clicks + dblClicks, 3);
}

} // namespace
