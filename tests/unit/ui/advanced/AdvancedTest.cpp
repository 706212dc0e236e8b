/*
 * Runs the advanced settings window against SettingsRouter, an in-test router that answers each
 * request by its action_mode parameter. It counts every action, records the URL of each set_
 * request and can be made to fail per action. The HTTP handler takes routerLock around every
 * answer because the window's requests run on worker threads, and the test reads counts and sets
 * under the same lock. settle waits for the workers, moves the virtual clock and waits again.
 * clickAndWait steps the clock until a posted click returns. The hosts of the other pages are
 * quiet fakes, except that the guest page passes what it reads to the window.
 */
#include "ui/advanced/Advanced.h"
#include "ChannelFixture.h"
#include "advanced/FakeAdvancedPageHost.h"
#include "advanced/FakeSettingsChangeHost.h"
#include "advanced/pages/FakeAdministrationPageHost.h"
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "ui/notices/Mesg2.h"
#include "ui/texts/FormTexts.h"

#include <atomic>
#include <map>
#include <thread>

namespace {

using namespace ui;
using platform::ScriptedHttp;

// A router that keeps the settings of the Wireless Setting and MAC Address Clone pages.
struct SettingsRouter {
    std::string privateSsid = "Home";
    int privateHidden = 0;
    int privateAuth = 2;
    int privateEncrypt = 4;
    std::string privateKey = "correcthorse";
    std::string guestSsid = "Guests";
    int guestHidden = 0;
    int guestEnabled = 1;
    int wlcEnabled = 1;
    int wanState = 0;
    int wwanState = 1;
    // Automatic cloning is on, so the MAC Clone page opens with Automatic checked.
    std::string clone = "automac_enabled=1 wan_hwaddr=00:00:00:00:00:00";
    // An action mapped to true gets a 500 answer. operator[] adds a false entry for every action
    // looked up.
    std::map<std::string, bool> failing;
    // Counted before the failure check, so failed requests are counted too.
    std::map<std::string, int> counts;
    // Only set_ requests that pass the failure check are recorded.
    std::vector<std::string> sets;

    // Takes the text after the first "name=" up to the next '&'. Example: in
    // "x?action_mode=get_guest" the find for '&' returns npos, so substr runs to the end and gives
    // "get_guest". A name that is absent gives "".
    static std::string param(const std::string& text, const std::string& name) {
        const size_t at = text.find(name + "=");
        if (at == std::string::npos) return {};
        const size_t start = at + name.size() + 1;
        return text.substr(start, text.find('&', start) - start);
    }

    platform::HttpResponse answer(const platform::HttpRequest& request) {
        const std::string action = param(request.url, "action_mode");
        ++counts[action];
        if (failing[action]) return ScriptedHttp::status(500, "Error");
        // rfind with a start position of 0 only matches at the front, so this is a prefix test for
        // "set_".
        if (action.rfind("set_", 0) == 0) sets.push_back(request.url);
        if (action == "get_private")
            return ScriptedHttp::ok("wl_ssid=" + privateSsid +
                                    " wl_hidden=" + std::to_string(privateHidden) +
                                    " wl_auth=" + std::to_string(privateAuth) +
                                    " wl_encrypt=" + std::to_string(privateEncrypt) +
                                    " wl_key=" + privateKey + " wl_keyIndex=0");
        // The hidden flag that was set is kept, so a later get_private reports the change.
        if (action == "set_private") privateHidden = std::stoi(param(request.url, "wl_hidden"));
        if (action == "get_guest")
            return ScriptedHttp::ok("wl_ssid=" + guestSsid +
                                    " wl_hidden=" + std::to_string(guestHidden) +
                                    " wl_enabled=" + std::to_string(guestEnabled));
        if (action == "get_wlc_enabled")
            return ScriptedHttp::ok("wlc_enabled=" + std::to_string(wlcEnabled));
        if (action == "get_macclone") return ScriptedHttp::ok(clone);
        // Link state for the survey after a wireless switch; wan_state and wwan_state follow the
        // fields the tests change.
        if (action == "get_state")
            return ScriptedHttp::ok("wlc_ssid= wlc_state=3 wlc_sbstate=2 "
                                    "wlc_bssid=00:00:00:00:00:00 wwan_state=" +
                                    std::to_string(wwanState) + " wan_state=" +
                                    std::to_string(wanState) + " sw_bridge=0 sw_mode=0");
        // Any other action, including the other set_ actions, gets an empty 200.
        return ScriptedHttp::ok("");
    }
};

class FakeAdvancedHost : public FakeSettingsChangeHost<AdvancedHost> {
  public:
    void log(const std::string&) override {}
    bool routerOnUsb() override { return usb; }
    void setNotificationTimer(bool) override {}
    void setSurveyStateTimer(bool) override {}
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override {}
    std::vector<std::string> adapterMacs() override { return macs; }
    int routerAdapterIndex() override { return routerAdapter; }
    void editPrivateNetwork(const std::string& ssid) override { edited.push_back(ssid); }
    void showPrivateInEditDialog(const channel::PrivateNetwork&) override {}
    void editGuestNetwork(const std::string& name) override { edited.push_back(name); }
    void openGuestAccessSetting() override {}
    // Only records the question. The test then answers itself by calling restoreHiddenChoice or
    // sendHiddenChoiceConfirmed.
    void askToContinueDisconnecting() override { events.push_back("asked"); }
    void closeTrayMenu() override { events.push_back("menu closed"); }
    // The guest flag the window reads and sets. Tests preset it to 1 to stand for a guest network
    // shown as on.
    int surveyGuestFlag() override { return guestFlag; }
    void setSurveyGuestFlag(int flag) override { guestFlag = flag; }
    void mirrorGuestChoice(bool enabled) override { mirrored.push_back(enabled); }
    void surveyHideInitializing() override {}
    void surveyWirelessOn() override { events.push_back("survey on"); }
    void surveyShowLink(const channel::LinkState&) override { events.push_back("survey link"); }
    void resumeAfterRefresh() override { ++refreshesEnded; }
    bool saw(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    bool usb = true;
    std::vector<std::string> macs{"AA:BB:CC:DD:EE:01"};
    int routerAdapter = 0;
    int guestFlag = 0;
    int refreshesEnded = 0;
    std::vector<std::string> edited;
    std::vector<bool> mirrored;
};

// The other pages' hosts: quiet, the window's own behaviour is under test here.
class QuietGuestAccessHost : public FakeAdvancedPageHost<GuestAccessPageHost> {
  public:
    void setSurveyGuestPrompt(bool) override {}
    void editAccessCode(const std::string&) override {}
    void editGuestName(const std::string&) override {}
    // As the utility's link does: the window takes what the page read.
    void guestNetworkRead(const std::optional<channel::GuestNetwork>& guest) override {
        // Does nothing until the fixture has linked the window.
        if (window) window->takeGuestNetwork(guest);
    }
    TFormAdvanced* window = nullptr;
};

class QuietGuestManagementHost : public FakeAdvancedPageHost<GuestManagementPageHost> {
  public:
    void clearOpenedOnGuestManagement() override {}
};

class QuietProfilesHost : public FakeAdvancedPageHost<WirelessProfilePageHost> {
  public:
    std::optional<channel::Profile> editProfile(const std::optional<channel::Profile>&,
                                                std::vector<std::string>) override {
        return std::nullopt;
    }
    // Hands out a reference, so the page can set the flag in place.
    bool& retryProfilesConfirmed() override { return confirmed; }
    void offerProfileImport(Msg) override {}
    bool handOverComputerProfiles() override { return false; }
    bool confirmed = false;
};

class QuietWanHost : public FakeAdvancedPageHost<WanPageHost> {
  public:
    void showMessageText(const std::string&, int) override {}
};

class AdvancedTest : public ChannelTest {
  protected:
    // form is declared last, so every host in the bundle exists before it is built.
    AdvancedTest()
        : administrationHost(http.factory(), "router.test", http.factory()),
          pppoe(channel, catalogue, wanHost),
          form(channel, catalogue,
               {advancedHost, guestAccessHost, guestManagementHost, profilesHost, wanHost,
                administrationHost, pppoe}) {
        // The window only exists after the initializers have run, so the guest host is linked to
        // it here.
        guestAccessHost.window = &form;
        http.setHandler([this](const platform::HttpRequest& r) {
            platform::ScopedLock hold(routerLock);
            return router.answer(r);
        });
    }
    // The window is hidden and its workers finished before the members are destroyed, so no
    // request reaches a router that has already been destroyed.
    ~AdvancedTest() override {
        form.hide();
        kit::waitForWorkers();
    }

    // With the default of 3000 ms, the clock moves 3000 ms between two waits for the workers,
    // followed by a final 10 ms step.
    void settle(uint32_t ms = 3000) {
        kit::waitForWorkers();
        time.advance(ms);
        kit::waitForWorkers();
        time.advance(10);
    }
    void open() {
        form.show();
        settle();
    }
    int sent(const std::string& action) {
        platform::ScopedLock hold(routerLock);
        return router.counts[action];
    }
    std::vector<std::string> sets() {
        platform::ScopedLock hold(routerLock);
        return router.sets;
    }
    // A click whose handler waits on the loop clock: the clock runs until it is done.
    void clickAndWait(kit::RadioButton& button) {
        // done is set on the loop thread when the click handler returns. Each 500 ms advance lets
        // the loop run until then.
        bool done = false;
        kit::post([&] {
            button.click();
            done = true;
        });
        while (!done)
            time.advance(500);
    }

    MessageCatalogue catalogue;
    platform::Lock routerLock;
    SettingsRouter router;
    FakeAdvancedHost advancedHost;
    QuietGuestAccessHost guestAccessHost;
    QuietGuestManagementHost guestManagementHost;
    QuietProfilesHost profilesHost;
    QuietWanHost wanHost;
    FakeAdministrationPageHost administrationHost;
    TFormPPPoEAdvancedSettings pppoe;
    TFormAdvanced form;
};

TEST_F(AdvancedTest, OpeningReadsEverySettingOnceAndShowsIt) {
    // A 32-character SSID and a 64-character key must come back whole in the labels.
    router.privateSsid = std::string(32, 'p');
    router.privateHidden = 1;
    router.privateKey = std::string(64, 'k');
    router.guestHidden = 1;
    router.wlcEnabled = 0;
    open();
    form.hide();
    form.show(); // shown again without closing: no second refresh
    settle();

    EXPECT_EQ(sent("get_private"), 1);
    // The guest network is read twice in all, while each other setting is read once.
    EXPECT_EQ(sent("get_guest"), 2);
    EXPECT_EQ(sent("get_wlc_enabled"), 1);
    EXPECT_EQ(sent("get_macclone"), 1);
    EXPECT_EQ(advancedHost.refreshesEnded, 1);
    // The window stays busy while open; only close clears it, and the next open reads everything
    // again.
    EXPECT_TRUE(form.busy());
    EXPECT_EQ(form.LabPrivateSSIDValue.caption(), std::string(32, 'p'));
    EXPECT_EQ(form.LabPasswordValue.caption(), std::string(64, 'k'));
    EXPECT_TRUE(form.RBHidePrivateSSIDEnable.checked());
    EXPECT_TRUE(form.RBHideGuestSSIDEnable.checked());
    EXPECT_TRUE(form.RBGuestSSIDEnable.checked());
    // The router's wl_enabled=1 sets the host's guest flag to 1.
    EXPECT_EQ(advancedHost.guestFlag, 1);
    EXPECT_TRUE(form.RBRadioOff.checked());
    EXPECT_TRUE(form.btnEditPrivate.enabled());
    EXPECT_TRUE(form.btnGuestSetting.enabled());
    EXPECT_TRUE(form.macClonePage.RBMacAuto.checked());
    EXPECT_NE(form.LabGuestSSIDAdvancedMsg.caption().find("Guests"), std::string::npos);
    // Filling the page sent nothing.
    EXPECT_TRUE(sets().empty());

    form.close();
    EXPECT_FALSE(form.busy());
    open();
    EXPECT_EQ(sent("get_private"), 2);
}

// Each read takes 2 s: Guest Management is picked while the opening read runs, when its own show
// handler leaves the reading to the refresh, so the refresh reads it once it ends.
TEST_F(AdvancedTest, APagePickedDuringTheOpeningReadIsReadWhenItEnds) {
    // Each request takes 2 s, so the page is picked 500 ms into the first read of the opening
    // refresh.
    http.setLatency(2000, kit::sleepMs);
    form.show();
    time.advance(500);
    form.PageControlAdvanced.setActivePage(&form.TabSheetUserControl);
    // While the refresh runs, the page's own show reads nothing.
    EXPECT_EQ(sent("get_usercontrol"), 0);
    // Settles until the opening refresh reports its end, then once more for the page's own read.
    while (advancedHost.refreshesEnded == 0)
        settle();
    settle();
    EXPECT_EQ(sent("get_usercontrol"), 1);
}

// Closed while its opening read waits for a router that says nothing: the read ends at once as
// cancelled, the reads after it are not sent, and no page reads anything once it has ended.
TEST_F(AdvancedTest, ClosingDuringTheOpeningReadCancelsItAndTheReadsAfterIt) {
    // Every request waits 60 s, longer than any wait in the test.
    http.setLatency(60000, kit::sleepMs);
    form.show();
    // After 500 ms the worker is still held up on the first request.
    ASSERT_FALSE(kit::waitForWorkers(500));
    ASSERT_EQ(http.requestCount(), 1u);
    form.close();
    // Once closed, the worker finishes within 500 ms.
    EXPECT_TRUE(kit::waitForWorkers(500));
    time.advance(10);
    EXPECT_EQ(http.requestCount(), 1u);
    // The cancelled refresh still counts as ended once.
    EXPECT_EQ(advancedHost.refreshesEnded, 1);
    EXPECT_TRUE(advancedHost.messages.empty());
}

// A change cancelled by Escape while it waits for the router closes the window without a word.
TEST_F(AdvancedTest, AChangeCancelledByEscapeSaysNothing) {
    open();
    http.setLatency(2500, kit::sleepMs);
    // The key arrives while the set waits: the click comes at the clock's first step, the set
    // goes out 1 s later and waits 2.5 s. The thread is running before the clock moves and
    // sleeps to a moment of the clock, so that a start that comes late on a busy machine cannot
    // move the key.
    const uint32_t due = kit::tickCount() + 3000;
    // The test spins until the thread has started, so the clock cannot move before the thread
    // reads it.
    std::atomic<bool> started{false};
    kit::startThread([this, due, &started] {
        started = true;
        // The unsigned difference is cast to signed, so a due time already passed gives a negative
        // value and no sleep.
        const auto left = static_cast<int32_t>(due - kit::tickCount());
        if (left > 0) kit::sleepMs(static_cast<uint32_t>(left));
        // send runs the key press on the UI thread.
        kit::headless().send([this] { kit::testing::pressKey(form, kit::kKeyEscape); });
    });
    while (!started)
        std::this_thread::yield();
    clickAndWait(form.RBHideGuestSSIDEnable);
    // Runs whatever the key press left on the loop before the window is checked.
    kit::processMessages();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(advancedHost.messages.empty());
}

TEST_F(AdvancedTest, FailedReadsLeaveThePageAtItsDefaults) {
    // Every read fails, so each control keeps the value it had before any read.
    router.failing["get_private"] = true;
    router.failing["get_guest"] = true;
    router.failing["get_wlc_enabled"] = true;
    router.failing["get_macclone"] = true;
    open();
    EXPECT_EQ(form.LabPrivateSSIDValue.caption(), "");
    EXPECT_EQ(form.LabGuestSSIDValue.caption(), "");
    EXPECT_TRUE(form.RBGuestSSIDEnable.checked());
    EXPECT_TRUE(form.RBRadioOn.checked());
    EXPECT_TRUE(form.macClonePage.RBMacAuto.checked());
    EXPECT_FALSE(form.macClonePage.EdtMacAddress.enabled());
    EXPECT_TRUE(sets().empty());
}

TEST_F(AdvancedTest, PrivateHideBoxSendsOverUsbAndAsksFirstOtherwise) {
    open();
    // Over USB the change is sent at once and reported as a success.
    clickAndWait(form.RBHidePrivateSSIDEnable);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("set_private"), std::string::npos);
    EXPECT_NE(sets()[0].find("wl_hidden=1"), std::string::npos);
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Success1");

    // Over Wi-Fi the link goes down with the change: asked first, nothing sent.
    advancedHost.usb = false;
    clickAndWait(form.RBHidePrivateSSIDDisable);
    EXPECT_EQ(advancedHost.events.back(), "asked");
    EXPECT_EQ(sets().size(), 1u);
    // No: the box goes back.
    form.restoreHiddenChoice();
    EXPECT_TRUE(form.RBHidePrivateSSIDEnable.checked());
    // Yes (asked again): sent without waiting for an answer.
    clickAndWait(form.RBHidePrivateSSIDDisable);
    // Sends without waiting for an answer, which is the path taken over Wi-Fi.
    form.sendHiddenChoiceConfirmed();
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_NE(sets()[1].find("wl_hidden=0"), std::string::npos);
    // The window's own record follows the value sent.
    EXPECT_FALSE(form.privateHidden());
}

TEST_F(AdvancedTest, GuestHideBoxNeverAsks) {
    // Over Wi-Fi the guest box still does not ask.
    advancedHost.usb = false;
    open();
    clickAndWait(form.RBHideGuestSSIDEnable);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("set_guest"), std::string::npos);
    EXPECT_NE(sets()[0].find("wl_hidden=1"), std::string::npos);
    // The set carries the guest name from the opening read.
    EXPECT_NE(sets()[0].find("wl_ssid=Guests"), std::string::npos);
    EXPECT_FALSE(advancedHost.saw("asked"));
}

TEST_F(AdvancedTest, GuestSwitchSendsOnlyAChangeAndNeverAnEmptyName) {
    open();
    // Already the router's state: nothing sent, the page follows.
    clickAndWait(form.RBGuestSSIDEnable);
    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(form.TabSheetUserControl.tabVisible());

    // Turning the guest network off hides its page and disables its settings button. It also
    // clears the host's guest flag, passes the choice on to the host and shows the disabled
    // message.
    clickAndWait(form.RBGuestSSIDDisable);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("wl_enabled=0"), std::string::npos);
    EXPECT_NE(sets()[0].find("wl_ssid=Guests"), std::string::npos);
    EXPECT_FALSE(form.TabSheetUserControl.tabVisible());
    EXPECT_FALSE(form.btnGuestSetting.enabled());
    EXPECT_EQ(advancedHost.guestFlag, 0);
    EXPECT_EQ(advancedHost.mirrored.back(), false);
    EXPECT_EQ(form.LabGuestSSIDAdvancedMsg.caption(), catalogue.text(Msg::LabGuestSSIDMsgDisable));
}

TEST_F(AdvancedTest, GuestSwitchAfterAFailedReadReadsTheNameFirst) {
    router.failing["get_guest"] = true;
    open();
    // The host flag is set back to 1 each time, so every click changes the state the window knows.
    advancedHost.guestFlag = 1;
    clickAndWait(form.RBGuestSSIDDisable);
    EXPECT_TRUE(sets().empty()); // the name is still unknown: nothing that could wipe it
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Fail1");

    router.failing["get_guest"] = false;
    advancedHost.guestFlag = 1;
    // With reads working again, switching on and then off sends exactly one set, and it carries
    // the router's name.
    clickAndWait(form.RBGuestSSIDEnable);
    clickAndWait(form.RBGuestSSIDDisable);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("wl_ssid=Guests"), std::string::npos);
}

// A router that answers with an empty guest network name gets no set_guest back from either
// guest box: sending it would wipe the name.
TEST_F(AdvancedTest, AGuestNameTheRouterAnswersEmptyIsNeverSentBack) {
    router.guestSsid = "";
    open();
    advancedHost.guestFlag = 1;
    clickAndWait(form.RBGuestSSIDDisable);
    clickAndWait(form.RBHideGuestSSIDEnable);
    EXPECT_TRUE(sets().empty());
    // Besides the opening read, the clicks read the guest network again instead of sending the
    // empty name.
    EXPECT_GE(sent("get_guest"), 2);
}

TEST_F(AdvancedTest, WirelessSwitch) {
    open();
    // The uplink is up when the radio is turned off, so the link state is read once and the survey
    // shows it.
    router.wanState = 1;
    clickAndWait(form.RBRadioOff);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("wlc_enabled=0"), std::string::npos);
    EXPECT_EQ(sent("get_state"), 1);
    EXPECT_TRUE(advancedHost.saw("survey link"));
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Success1");

    router.wanState = 0;
    router.wwanState = 1; // a wireless uplink without a signal: only the Mode page follows
    clickAndWait(form.RBRadioOn);
    EXPECT_TRUE(advancedHost.saw("survey on"));
    clickAndWait(form.RBRadioOff);
    // With no wired uplink and a wireless one, only the Mode page follows, lighting
    // WirelessAdapter.
    EXPECT_EQ(form.modePage.lit(), RouterUse::WirelessAdapter);

    router.failing["set_wlc_enabled"] = true;
    clickAndWait(form.RBRadioOn);
    // The failed set is reported, but the radio button keeps the choice.
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Fail1");
    EXPECT_TRUE(form.RBRadioOn.checked()); // the user's choice stays
}

TEST_F(AdvancedTest, EscapeClosesAndAMousePressClosesTheTrayMenu) {
    open();
    int key = kit::kKeyEscape;
    // Escape closes the window and resets the page control to Wireless Setting for the next
    // showing.
    form.FormKeyDown(key);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(form.windowClosed());
    EXPECT_EQ(form.PageControlAdvanced.activePage(), &form.TabSheetWirelessSetting);
    // A mouse press on the window closes the tray menu.
    form.FormMouseDown();
    EXPECT_EQ(advancedHost.events.back(), "menu closed");
}

TEST_F(AdvancedTest, CtrlShiftTOnTheAdministrationPageShowsTheTestCheck) {
    open();
    form.PageControlAdvanced.setActivePage(&form.TabSheetWirelessSetting);
    // Ctrl+Shift+T on another page does nothing.
    form.keyDown('T', kit::kShiftCtrl | kit::kShiftShift);
    EXPECT_FALSE(form.administrationPage.btnCheckTest.visible()); // another page: nothing
    form.PageControlAdvanced.setActivePage(&form.TabSheetAdministration);
    form.keyDown('T', kit::kShiftCtrl);
    EXPECT_FALSE(form.administrationPage.btnCheckTest.visible()); // Shift missing
    form.keyDown('T', kit::kShiftCtrl | kit::kShiftShift);
    EXPECT_TRUE(form.administrationPage.btnCheckTest.visible());
}

struct MacCase {
    const char* typed;
    const char* refusal; // none: accepted
};

TEST(MacRefusal, GroupAndLocalAddressesAndBlanksAreRefused) {
    // First octets 00, 04, 08 and 0C, in either case, are accepted. 01 (group bit), 02 (local bit)
    // and 03 are refused with Error33, and so is a non-hex digit in the first octet. Five octets
    // or a non-hex character elsewhere give Error5.
    const MacCase cases[] = {
        {"00:11:22:33:44:55", nullptr},         {"04:11:22:33:44:55", nullptr},
        {"08:11:22:33:44:55", nullptr},         {"0C:11:22:33:44:55", nullptr},
        {"0c:aa:bb:cc:dd:ee", nullptr},         {"01:11:22:33:44:55", "Mesg2_Error33"},
        {"02:11:22:33:44:55", "Mesg2_Error33"}, {"03:11:22:33:44:55", "Mesg2_Error33"},
        {"0G:11:22:33:44:55", "Mesg2_Error33"}, {"00:11:22:33:44", "Mesg2_Error5"},
        {"00:11:22:33:44:5_", "Mesg2_Error5"},
    };
    for (const MacCase& c : cases) {
        const std::optional<Msg> refusal = macRefusal(c.typed);
        if (c.refusal)
            EXPECT_EQ(refusal ? MessageCatalogue::key(*refusal) : "none", c.refusal) << c.typed;
        else
            EXPECT_FALSE(refusal) << c.typed;
    }
}

TEST_F(AdvancedTest, MacCloneSendsTheTypedAddressOrThisComputersOwn) {
    router.clone = "automac_enabled=0 wan_hwaddr=00:11:22:33:44:55";
    open();
    MacClonePage& page = form.macClonePage;
    // automac_enabled=0 from the router puts the page on Manual, with the router's address in the
    // box.
    EXPECT_TRUE(page.RBMacManu.checked());
    EXPECT_EQ(page.EdtMacAddress.text(), "00:11:22:33:44:55");

    page.EdtMacAddress.setText("01:11:22:33:44:55");
    page.btnMacCloneClick();
    // A refused address is reported and nothing is sent.
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Error33");
    EXPECT_TRUE(sets().empty());

    page.EdtMacAddress.setText("0C:11:22:33:44:55");
    page.btnMacCloneClick();
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_NE(sets()[0].find("automac_enabled=0"), std::string::npos);
    EXPECT_NE(sets()[0].find("mac1=0C:11:22:33:44:55"), std::string::npos) << sets()[0];
    EXPECT_EQ(advancedHost.messages.back(), "Mesg2_Success2");

    // Only the router's own adapter: automatic cloning with no address of this computer.
    page.RBMacAuto.click();
    EXPECT_FALSE(page.EdtMacAddress.enabled());
    page.btnMacCloneClick();
    ASSERT_EQ(sets().size(), 2u);
    // The only adapter is the router's own, at index 0, so automatic cloning sends a count of
    // zero.
    EXPECT_NE(sets()[1].find("automac_enabled=1&mac_count=0"), std::string::npos) << sets()[1];

    // An adapter without a hardware address is passed over, not the end of Apply.
    advancedHost.macs = {"AA:BB:CC:DD:EE:01", "", "00:24:D7:11:22:33"};
    page.btnMacCloneClick();
    ASSERT_EQ(sets().size(), 3u);
    // The router's adapter and the one with no address are both left out, so the third adapter
    // becomes mac1 with a count of 1.
    EXPECT_NE(sets()[2].find("mac_count=1&mac1=00:24:D7:11:22:33"), std::string::npos) << sets()[2];
}

} // namespace

namespace {

// Every text of the window reaches a declared control that holds none of its own.
TEST_F(AdvancedTest, EveryTextOfTheWindowReachesADeclaredControl) {
    ControlTexts texts;
    std::string unresolved;
    // Each target left unbound adds its control name and a space. The failure message therefore
    // lists the names, while a clean run leaves the string empty.
    for (const TextTarget& target : bindFormTexts(texts, form))
        unresolved.append(target.control).append(" ");
    EXPECT_EQ(unresolved, "");
}

} // namespace
