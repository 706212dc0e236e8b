/*
 * Exercises TrayMenu, which refreshes the tray popup's items from a TrayMenuHost each time the
 * popup opens, and turns item clicks into host calls and AdvancedWindow choices. FakeTrayMenuHost
 * records calls, answers the USB, link and reset queries, and counts guest and radio reads.
 * FakeAdvancedWindow keeps the private and guest network details and the cached radio state. The
 * tests cover which items are visible, where captions and check marks come from, that the guest
 * network and radio are read only while unknown, and which pending action and choice each click
 * leaves. The popup runs on the headless kit backend, which the fixture resets afterwards.
 */
#include "shell/TrayMenu.h"
#include "kit/Form.h"
#include "kit/HeadlessBackend.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/FormTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::PendingAction;

class FakeAdvancedWindow : public AdvancedWindow {
  public:
    void showCentred() override { shown.push_back("centred"); }
    void showPage(AdvancedPage page) override {
        shown.push_back("page " + std::to_string(static_cast<int>(page)));
    }
    std::string privateSsid() override { return ssid; }
    bool privateHidden() override { return hidden; }
    // Known means a guest record with a non-empty name is stored, so a record left by a failed
    // read does not count.
    bool guestKnown() override { return !guestSsid().empty(); }
    // A failed read (nullopt) stores a record with wl_enabled = 1 and default fields, so the guest
    // network counts as enabled with an empty name.
    void fillGuest(const std::optional<channel::GuestNetwork>& read) override {
        ++guestFills;
        channel::GuestNetwork failed;
        failed.wl_enabled = 1;
        guest = read.value_or(failed);
    }
    // With no record stored yet, the name is empty and the guest is not hidden.
    std::string guestSsid() override { return guest ? guest->wl_ssid : ""; }
    bool guestHidden() override { return guest && guest->wl_hidden; }
    std::optional<bool> radioOn() override { return radio; }
    void storeRadio(bool on) override { radio = on; }
    void choose(AdvancedChoice choice) override { choices.push_back(choice); }

    std::string ssid = "Home";
    bool hidden = false;
    std::optional<channel::GuestNetwork> guest;
    int guestFills = 0;
    std::optional<bool> radio;
    std::vector<std::string> shown;
    std::vector<AdvancedChoice> choices;
};

class FakeTrayMenuHost : public TrayMenuHost {
  public:
    bool routerOnUsb() override { return usb; }
    void setPendingAction(PendingAction action) override { pending = action; }
    bool linkCheck() override { return linkUp; }
    void joinPrivateNetwork() override { calls.push_back("join"); }
    void trayClick() override { calls.push_back("tray click"); }
    bool resetRunning() override { return resetting; }
    void askReset(const std::string& caption) override { calls.push_back("ask reset " + caption); }
    void upgradeFirmware() override { calls.push_back("upgrade firmware"); }
    bool guestSwitchOn() override { return guestSwitch; }
    std::optional<channel::GuestNetwork> readGuest() override {
        ++guestReads;
        return guestReply;
    }
    std::optional<bool> readRadioOn() override {
        ++radioReads;
        return radioReply;
    }
    void showSettingProgress() override { calls.push_back("setting progress"); }
    void exit() override { calls.push_back("exit"); }
    AdvancedWindow& advanced() override { return window; }

    FakeAdvancedWindow window;
    bool usb = true;
    bool linkUp = true;
    bool resetting = false;
    bool guestSwitch = false;
    std::optional<channel::GuestNetwork> guestReply;
    std::optional<bool> radioReply;
    int guestReads = 0;
    int radioReads = 0;
    // Starts at SiteSurvey, which no click under test sets, so a test can see a click change it.
    PendingAction pending = PendingAction::SiteSurvey;
    std::vector<std::string> calls;
};

class TrayMenuTest : public ::testing::Test {
  protected:
    // Resets the shared headless backend so one test's forms and popups do not carry into the
    // next.
    ~TrayMenuTest() override { kit::headless().reset(); }

    std::vector<std::string> visibleEntries() const {
        std::vector<std::string> names;
        for (int i = 0; i < popup.items().count(); ++i)
            if (popup.items().item(i).visible()) names.push_back(popup.items().item(i).name());
        return names;
    }

    kit::Form mainForm{"TFormMain"};
    kit::PopupMenu popup{mainForm, "spSkinPopupMenu1"};
    FakeTrayMenuHost host;
    // Declared after popup and host, so both exist before the menu that refers to them is built.
    TrayMenu menu{popup, host};
};

TEST_F(TrayMenuTest, WirelessIsOfferedOnlyWhileTheRouterIsOnUsb) {
    const std::vector<std::string> overWifi = {"MenuConnectPathwise", "MenuAdvancedSettings",
                                               "MenuHideSSID", "MenuGuestNetworksharing",
                                               "MenuExit"};
    std::vector<std::string> overUsb = overWifi;
    // Wireless sits just before Exit: inserting at end() - 1 gives ..., MenuGuestNetworksharing,
    // MenuWireless, MenuExit.
    overUsb.insert(overUsb.end() - 1, "MenuWireless");

    host.usb = true;
    popup.popup(0, 0);
    EXPECT_EQ(visibleEntries(), overUsb);
    popup.closePopup();

    host.usb = false;
    // The first popup over USB may have read the radio, so the counter restarts before the check
    // off USB.
    host.radioReads = 0;
    popup.popup(0, 0);
    EXPECT_EQ(visibleEntries(), overWifi);
    EXPECT_EQ(host.radioReads, 0) << "no signal read without the Wireless submenu";
}

TEST_F(TrayMenuTest, EveryMenuTextTargetResolvesAndTranslates) {
    ui::ControlTexts texts;
    // rfind(..., 0) == 0 is a prefix test. No target bound from the form names a Menu control, yet
    // texts set afterwards for menu items still reach their captions.
    for (const ui::TextTarget& target : ui::bindFormTexts(texts, mainForm))
        EXPECT_NE(target.control.rfind("Menu", 0), 0u) << target.control;
    texts.set({"TFormMain", "MenuGuestNetworksharingEnabled", ui::TargetKind::Caption}, "Activar");
    texts.set({"TFormMain", "MenuExit", ui::TargetKind::Caption}, "Salir");
    EXPECT_EQ(menu.MenuGuestNetworksharingEnabled.caption(), "Activar");
    EXPECT_EQ(menu.MenuExit.caption(), "Salir");
}

TEST_F(TrayMenuTest, HideSsidShowsBothNamesAsTypedAndReadsTheGuestOnce) {
    host.window.ssid = "Tom & Jerry";
    host.window.hidden = true;
    channel::GuestNetwork guest;
    guest.wl_ssid = "Caf\xC3\xA9 && more";
    guest.wl_hidden = 0;
    host.guestReply = guest;

    popup.popup(0, 0);
    // Each & is doubled so the caption shows the name as typed: "Tom & Jerry" becomes "Tom &&
    // Jerry", and "&&" becomes "&&&&". The check mark follows the hidden flag.
    EXPECT_EQ(menu.MenuHidePrivateSSID.caption(), "Tom && Jerry");
    EXPECT_TRUE(menu.MenuHidePrivateSSID.checked());
    EXPECT_EQ(menu.MenuHideGuestNetworkname.caption(), "Caf\xC3\xA9 &&&& more");
    EXPECT_FALSE(menu.MenuHideGuestNetworkname.checked());
    popup.closePopup();

    // Only the window's stored guest record changes, and the reopened popup takes the check from
    // it without another host read.
    host.window.guest->wl_hidden = 1;
    popup.popup(0, 0);
    EXPECT_TRUE(menu.MenuHideGuestNetworkname.checked());
    EXPECT_EQ(host.guestReads, 1) << "a known guest network is not read again";
}

TEST_F(TrayMenuTest, AFailedGuestReadCountsAsEnabledWithNoName) {
    // An empty reply stands for a failed guest read.
    host.guestReply.reset();
    popup.popup(0, 0);
    EXPECT_EQ(host.window.guestFills, 1);
    ASSERT_TRUE(host.window.guest);
    EXPECT_EQ(host.window.guest->wl_enabled, 1);
    EXPECT_EQ(menu.MenuHideGuestNetworkname.caption(), "");
}

TEST_F(TrayMenuTest, GuestSharingFollowsTheSiteSurveySwitch) {
    for (bool on : {true, false}) {
        host.guestSwitch = on;
        popup.popup(0, 0);
        EXPECT_EQ(menu.MenuGuestNetworksharingEnabled.checked(), on);
        popup.closePopup();
    }
}

TEST_F(TrayMenuTest, WirelessReadsTheSignalOnlyWhileNeitherChoiceIsMade) {
    struct Case {
        std::optional<bool> known;
        std::optional<bool> reply;
        bool checked;
        int reads;
    };
    // With no state on the window, the host is read once and a failed read counts as on: for
    // example, {nullopt, nullopt} gives checked, one read and radio true on the window. A known
    // state is used without reading.
    const Case cases[] = {
        {std::nullopt, false, false, 1},
        {std::nullopt, true, true, 1},
        {std::nullopt, std::nullopt, true, 1}, // a failed read counts as on
        {false, true, false, 0},
        {true, false, true, 0},
    };
    for (const Case& c : cases) {
        host.window.radio = c.known;
        host.radioReply = c.reply;
        host.radioReads = 0;
        popup.popup(0, 0);
        EXPECT_EQ(menu.MenuWirelessOn.checked(), c.checked);
        EXPECT_EQ(host.radioReads, c.reads);
        EXPECT_EQ(host.window.radio, c.checked) << "the state is kept on the advanced window";
        popup.closePopup();
    }
}

TEST_F(TrayMenuTest, EachToggleShowsProgressAndChoosesTheOppositeState) {
    struct Case {
        kit::MenuItem& item;
        PendingAction action;
        AdvancedChoice whenChecked;
        AdvancedChoice whenUnchecked;
    };
    // Both hide items share PendingAction::HideSsid. A checked item chooses the opposite state
    // (show, disable, radio off), and an unchecked item chooses hide, enable or radio on.
    const Case cases[] = {
        {menu.MenuHidePrivateSSID, PendingAction::HideSsid, AdvancedChoice::ShowPrivateSsid,
         AdvancedChoice::HidePrivateSsid},
        {menu.MenuHideGuestNetworkname, PendingAction::HideSsid, AdvancedChoice::ShowGuestSsid,
         AdvancedChoice::HideGuestSsid},
        {menu.MenuGuestNetworksharingEnabled, PendingAction::GuestNetworkSharing,
         AdvancedChoice::DisableGuestSsid, AdvancedChoice::EnableGuestSsid},
        {menu.MenuWirelessOn, PendingAction::Wireless, AdvancedChoice::RadioOff,
         AdvancedChoice::RadioOn},
    };
    for (const Case& c : cases)
        for (bool checked : {true, false}) {
            SCOPED_TRACE(c.item.name() + (checked ? " checked" : " unchecked"));
            host.pending = PendingAction::SiteSurvey;
            host.calls.clear();
            host.window.choices.clear();
            // The check mark set here decides the choice, since a click reads the item's own state
            // rather than asking the host.
            c.item.setChecked(checked);
            ASSERT_TRUE(c.item.click());
            EXPECT_EQ(host.pending, c.action);
            EXPECT_EQ(host.calls, std::vector<std::string>{"setting progress"});
            EXPECT_EQ(host.window.choices,
                      std::vector<AdvancedChoice>{checked ? c.whenChecked : c.whenUnchecked});
        }
}

TEST_F(TrayMenuTest, CommandsSetTheirPendingActionAndWaitForTheLink) {
    struct Case {
        kit::MenuItem& item;
        PendingAction action;
        std::string shown;
    };
    // Each command sets its pending action whatever the link. The window opens centred or on pages
    // 0 to 3 only while linkCheck reports the link up.
    const Case cases[] = {
        {menu.MenuAdvancedSettings, PendingAction::AdvancedSettings, "centred"},
        {menu.MenuWirelessSetting, PendingAction::WirelessSetting, "page 0"},
        {menu.MenuUserControl, PendingAction::GuestManagement, "page 1"},
        {menu.MenuGuestApproval, PendingAction::GuestAccessSetting, "page 2"},
        {menu.MenuMACClone, PendingAction::MacClone, "page 3"},
    };
    for (const Case& c : cases)
        for (bool linkUp : {false, true}) {
            SCOPED_TRACE(c.item.name());
            host.linkUp = linkUp;
            host.window.shown.clear();
            ASSERT_TRUE(c.item.click());
            EXPECT_EQ(host.pending, c.action);
            EXPECT_EQ(host.window.shown,
                      linkUp ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        }
}

TEST_F(TrayMenuTest, ResetToDefaultAsksOnlyWhileNoResetRuns) {
    // The caption is set first because a later reset question passes the item's caption as it is
    // at that moment.
    menu.MenuResettodefault.setCaption("Restablecer");
    host.resetting = true;
    // While a reset runs, the click only records ResetToDefault and asks nothing.
    ASSERT_TRUE(menu.MenuResettodefault.click());
    EXPECT_EQ(host.pending, PendingAction::ResetToDefault);
    EXPECT_TRUE(host.calls.empty());

    host.resetting = false;
    host.linkUp = false;
    menu.MenuResettodefault.click();
    EXPECT_TRUE(host.calls.empty()) << "the connect wait carries it out later";

    // Running the pending action asks for the reset, here with the translated caption
    // "Restablecer".
    menu.carryOut(PendingAction::ResetToDefault);
    EXPECT_EQ(host.calls, std::vector<std::string>{"ask reset Restablecer"});
}

TEST_F(TrayMenuTest, ConnectJoinsThenOpensTheSurveyAndExitCloses) {
    popup.popup(0, 0);
    // Picking Connect closes the popup and calls join and then tray click, in that order, and
    // picking Exit then calls exit.
    ASSERT_TRUE(popup.pick(menu.MenuConnectPathwise));
    EXPECT_FALSE(popup.isOpen());
    popup.popup(0, 0);
    ASSERT_TRUE(popup.pick(menu.MenuExit));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"join", "tray click", "exit"}));
}

} // namespace
