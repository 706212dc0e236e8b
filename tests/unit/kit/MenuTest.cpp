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
        menu.items().add(MenuSiteSurvey);
        menu.items().add(MenuGuest);
        MenuGuest.add(MenuGuestEnable);
        MenuGuest.add(MenuGuestDisable);
        menu.items().add(MenuExit);
    }

    std::vector<std::string> captions(const kit::MenuItem& parent) {
        std::vector<std::string> all;
        for (int i = 0; i < parent.count(); ++i)
            all.push_back(parent.item(i).caption());
        return all;
    }

    kit::Form form{"TFormMain"};
    kit::MenuItem MenuSiteSurvey{"MenuSiteSurvey", "Site survey"};
    kit::MenuItem MenuGuest{"MenuGuest", "Guest Network sharing"};
    kit::MenuItem MenuGuestEnable{"MenuGuestEnable", "Enable"};
    kit::MenuItem MenuGuestDisable{"MenuGuestDisable", "Disable"};
    kit::MenuItem MenuExit{"MenuExit", "Exit"};
    kit::PopupMenu menu{form, "spSkinPopupMenu1"};
    kit::TrayIcon tray{form, "spTrayIcon1"};
};

TEST_F(MenuTest, RunTimeEntriesAreInsertedBeforeAnEntryAndRemovedAgain) {
    kit::MenuItem& root = menu.items();
    int at = root.indexOf(*root.findByCaption("Exit"));
    kit::MenuItem& upgrade =
        root.insert(at, std::make_unique<kit::MenuItem>("", "Upgrade utility"));
    EXPECT_EQ(captions(root), (std::vector<std::string>{"Site survey", "Guest Network sharing",
                                                        "Upgrade utility", "Exit"}));
    EXPECT_EQ(upgrade.parent(), &root);

    root.remove(*root.findByCaption("Upgrade utility"));
    EXPECT_EQ(root.findByCaption("Upgrade utility"), nullptr);
    EXPECT_EQ(root.count(), 3);

    root.remove(MenuGuest); // a member entry is only taken out
    EXPECT_EQ(MenuGuest.parent(), nullptr);
    EXPECT_EQ(MenuGuest.count(), 2);
    root.insert(99, MenuGuest);
    EXPECT_EQ(root.indexOf(MenuGuest), 2);
}

TEST_F(MenuTest, MovingAnEntryKeepsItInOneMenuOnly) {
    kit::MenuItem other;
    other.add(MenuExit);
    EXPECT_EQ(menu.items().indexOf(MenuExit), -1);
    EXPECT_EQ(MenuExit.parent(), &other);

    kit::MenuItem& owned = menu.items().add(std::make_unique<kit::MenuItem>("", "Temp"));
    other.add(owned);
    menu.items().clear();
    EXPECT_EQ(other.findByCaption("Temp"), &owned); // ownership went along
}

TEST_F(MenuTest, PickingAnEntryClosesTheMenuThenRunsIt) {
    bool openDuringClick = true;
    MenuGuestEnable.onClick = [&] { openDuringClick = menu.isOpen(); };
    int popups = 0;
    menu.onPopup = [&] {
        ++popups;
        MenuGuestEnable.setChecked(true);
    };
    tray.setPopupMenu(&menu);

    tray.rightClick(800, 600);
    ASSERT_TRUE(menu.isOpen());
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(kit::headless().popups().size(), 1u);
    EXPECT_EQ(kit::headless().popups()[0].x, 800);
    EXPECT_TRUE(MenuGuestEnable.checked());

    EXPECT_TRUE(menu.pick(MenuGuestEnable));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(openDuringClick);
}

TEST_F(MenuTest, HiddenOrDisabledEntriesAndClosedMenusCannotBePicked) {
    int clicks = 0;
    MenuGuestDisable.onClick = [&] { ++clicks; };
    MenuExit.onClick = [&] { ++clicks; };

    EXPECT_FALSE(menu.pick(MenuExit)); // not open
    menu.popup(0, 0);
    MenuGuest.setVisible(false);
    EXPECT_FALSE(menu.pick(MenuGuestDisable));
    MenuGuest.setVisible(true);
    MenuGuestDisable.setEnabled(false);
    EXPECT_FALSE(menu.pick(MenuGuestDisable));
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
