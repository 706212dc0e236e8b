/*
 * Tests the WAN page and its PPPoE advanced dialog against scripted HTTP replies.
 * refreshFromRouter reads get_wan_info and fills the connection type, the DNS choice, the address
 * fields, the account and the dialog's addresses and option fields; when no read has landed whole,
 * Apply refuses with Mesg2_Error9 and sends nothing. Apply checks the fields the chosen type needs
 * and sends set_wan_info in the request body; the dialog checks its options on OK and puts back
 * the reported values on Cancel. A randomized test races reads on a worker thread against the
 * user's changes and checks that every set carries only account values that were typed or reported
 * in a whole reply.
 */
#include "ui/advanced/pages/WanPage.h"
#include "ChannelFixture.h"
#include "advanced/FakeSettingsChangeHost.h"
#include "kit/EventLoop.h"
#include "kit/KeyCodes.h"
#include "kit/TestInput.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <random>
#include <set>

namespace {

using namespace ui;

// Answers the host's questions with fixed values; showMessageText keeps raw texts apart from the
// catalogue messages that the base class records.
class FakeWanHost : public FakeSettingsChangeHost<WanPageHost> {
  public:
    void log(const std::string& line) override { events.push_back(line); }
    bool routerOnUsb() override { return true; }
    void setNotificationTimer(bool) override {}
    void setSurveyStateTimer(bool) override {}
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override {}
    // Validation refusals arrive here as finished texts with their kind, such as "9.9..9 is not a
    // valid IP address!".
    void showMessageText(const std::string& text, int kind) override {
        texts.push_back(text);
        kinds.push_back(kind);
    }

    std::vector<std::string> texts;
};

std::string wanReply(const std::string& proto, int dnsEnable, int dhcpEnable,
                     const std::string& user = "alice", const std::string& ip = "10.1.2.3") {
    const bool configured = proto != "dhcp";
    const std::string x = configured ? "_x" : "";
    return "wan_proto=" + proto + "\nwan_dnsenable_x=" + std::to_string(dnsEnable) +
           "\nwan_ipaddr" + x + "=" + ip + "\nwan_netmask" + x + "=255.255.0.0\nwan_gateway" + x +
           "=10.1.0.1\nwan_dns1" + x + "=8.8.4.4\nwan_pppoe_username=" + user +
           "\nwan_pppoe_passwd=secret\nwan_dhcpenable_x=" + std::to_string(dhcpEnable) +
           "\nwan_pppoe_idletime=300\nwan_pppoe_mtu=1400\nwan_pppoe_mru=1450"
           "\nwan_pppoe_service=svc\nwan_pppoe_ac=ac1\nwan_pppoe_options_x=lcp-echo\n";
}

// Every set body begins with this text.
const std::string kSetWan = "action_mode=set_wan_info";

class WanPageTest : public ChannelTest {
  protected:
    // The members, the page among them, are all built before this body shows the form.
    WanPageTest() { form.show(); }

    // Queues one reply, reads it on the test thread and then advances the test clock by 1, as
    // every read in this file is followed.
    void refresh(const std::string& reply) {
        http.queueOk(reply);
        page.refreshFromRouter();
        time.advance(1);
    }
    // The same read with a 500 answer.
    void refreshFails() {
        http.queue(platform::ScriptedHttp::status(500, "Error"));
        page.refreshFromRouter();
        time.advance(1);
    }
    // Pass false when the page is expected to refuse before sending, so that no reply is left
    // queued for a later request.
    void apply(bool routerAnswers = true) {
        if (routerAnswers) http.queueOk("");
        page.btnWANApply.click();
    }
    size_t requestCount() const { return http.requests().size(); }
    // set_wan_info goes by the settings path, in the request body.
    std::string lastBody() const { return http.requests().back().body; }

    // The members are built in declaration order: the host, form, tab and flags exist before the
    // dialog, and the page comes last because it takes the dialog.
    FakeWanHost host_;
    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet sheet{form, "TabSheetWAN", pages};
    MessageCatalogue catalogue;
    AdvancedFlags flags;
    TFormPPPoEAdvancedSettings pppoe{channel, catalogue, host_};
    WanPage page{sheet, channel, catalogue, host_, flags, pppoe};
};

// One step of the fill test; type points to the radio button that must be checked afterwards.
struct FillRow {
    std::string reply; // empty: get_wan_info fails
    kit::RadioButton WanPage::*type;
    bool dnsAuto;
    const char* ip;
    const char* dns;
    const char* user;
    bool dialogIpAuto;
    const char* dialogIp;
};

// The rows run in order on the same page, so a row's expected values can come from earlier rows:
// the dhcp row's dialog keeps the static row's configured address.
TEST_F(WanPageTest, TheFullRefreshFillsThePageAndTheDialogForEachType) {
    const FillRow table[] = {
        {wanReply("pppoe", 0, 0), &WanPage::RBWANPPPoE, false, "10.1.2.3", "8.8.4.4", "alice",
         false, "10.1.2.3"},
        {wanReply("static", 1, 1), &WanPage::RBWANStatic, true, "10.1.2.3", "8.8.4.4", "alice",
         true, "10.1.2.3"},
        // Automatic shows the obtained addresses; the dialog keeps its configured ones.
        {wanReply("dhcp", 1, 1, "bob", "192.168.5.9"), &WanPage::RBWANAutomatic, true,
         "192.168.5.9", "8.8.4.4", "bob", true, "10.1.2.3"},
        // A failed read checks the defaults and fills nothing.
        {"", &WanPage::RBWANAutomatic, true, "192.168.5.9", "8.8.4.4", "bob", true, "10.1.2.3"},
    };
    // SCOPED_TRACE labels failures with the reply, which is empty for the failed read.
    for (const FillRow& row : table) {
        SCOPED_TRACE(row.reply);
        if (row.reply.empty())
            refreshFails();
        else
            refresh(row.reply);
        // type is a pointer to member, so page.*row.type is the radio button the row names.
        EXPECT_TRUE((page.*row.type).checked());
        EXPECT_EQ(page.RBDNSAutoYes.checked(), row.dnsAuto);
        EXPECT_EQ(page.WANIPAddrMemo.text(), row.ip);
        EXPECT_EQ(page.DNS1StaticMemo.text(), row.dns);
        EXPECT_EQ(page.DNS1AutoMemo.text(), row.dns);
        EXPECT_EQ(page.EdtPPPoEUserName.text(), row.user);
        EXPECT_EQ(pppoe.RBWANIPAutoYes.checked(), row.dialogIpAuto);
        EXPECT_EQ(pppoe.WANIPAddrMemo.text(), row.dialogIp);
        // ready() holds in every row, including the failed read that follows whole ones.
        EXPECT_TRUE(page.ready());
    }
    // These are checked once after the loop, against values that every whole reply carries.
    EXPECT_EQ(page.PasswordEdtPPPoEPassword.text(), "secret");
    EXPECT_EQ(pppoe.first.EdtIdleTime.text(), "300");
    EXPECT_EQ(pppoe.second.EdtMRU.text(), "1450");
    EXPECT_EQ(pppoe.second.EdtAdditional.text(), "lcp-echo");
}

// The page was set to Static with its own DNS; the failed first read puts back Automatic with
// automatic DNS, shows "..." for the empty address and leaves the user name empty.
TEST_F(WanPageTest, AFirstReadThatFailsLeavesAutomaticWithAutomaticDnsAndEmptyFields) {
    page.RBWANStatic.setChecked(true);
    page.RBDNSAutoNo.setChecked(true);
    refreshFails();
    EXPECT_TRUE(page.RBWANAutomatic.checked());
    EXPECT_TRUE(page.RBDNSAutoYes.checked());
    EXPECT_EQ(page.WANIPAddrMemo.text(), "...");
    EXPECT_EQ(page.EdtPPPoEUserName.text(), "");
}

using Names = std::vector<std::string>;

// Concatenates the name lists in order, so rows can build their expected sets from the groups
// below.
Names joined(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One layout case: the type to click, whether the DNS answer is No, whether the password shows in
// plain text, and the controls that must then be visible.
struct LayoutRow {
    kit::RadioButton WanPage::*type;
    bool dnsNo;
    bool showPassword;
    Names shown;
};

// Each row checks every control in all, so a control that should be hidden fails as surely as one
// that should show.
TEST_F(WanPageTest, TheTypeHandlerShowsWhatEachTypeNeedsOnceThePageIsReady) {
    const Names question = {"LabDNSAuto", "RBDNSAutoYes", "RBDNSAutoNo"};
    const Names autoDns = {"LabDNS1Auto", "DNS1AutoMemo"};
    const Names addresses = {"LabWANIPAddr", "WANIPAddrMemo", "LabWANMask",    "WANMaskMemo",
                             "LabGateway",   "GatewayMemo",   "LabDNS1Static", "DNS1StaticMemo"};
    const Names account = {"LabPPPoEUserName", "EdtPPPoEUserName", "LabPPPoEPassword",
                           "RBShowPassword", "LabMoreConfig"};
    const Names all = joined(
        {question, autoDns, addresses, account, {"EdtPPPoEPassword", "PasswordEdtPPPoEPassword"}});
    // Automatic shows the DNS question, plus the DNS field when the answer is No; Static shows
    // only its address fields; PPPoE shows the question and the account, with the plain or hidden
    // password edit by RBShowPassword.
    const LayoutRow table[] = {
        {&WanPage::RBWANAutomatic, false, false, question},
        {&WanPage::RBWANAutomatic, true, false, joined({question, autoDns})},
        {&WanPage::RBWANStatic, true, false, addresses},
        {&WanPage::RBWANPPPoE, false, false,
         joined({question, account, {"PasswordEdtPPPoEPassword"}})},
        {&WanPage::RBWANPPPoE, true, true,
         joined({question, account, autoDns, {"EdtPPPoEPassword"}})},
    };

    // Before the full refresh the handler does nothing.
    page.RBWANStatic.click();
    // The user name label, which Static hides once the page is ready, is still visible, so that
    // click changed nothing.
    EXPECT_TRUE(page.LabPPPoEUserName.visible());
    refresh(wanReply("dhcp", 1, 1));

    for (const LayoutRow& row : table) {
        (row.dnsNo ? page.RBDNSAutoNo : page.RBDNSAutoYes).click();
        page.RBShowPassword.setChecked(row.showPassword);
        (page.*row.type).click();
        for (const std::string& name : all) {
            const bool expected =
                std::find(row.shown.begin(), row.shown.end(), name) != row.shown.end();
            // Controls are looked up by name on the form, so the names above must match the form's
            // control names.
            EXPECT_EQ(form.findControl(name)->visible(), expected)
                << name << " with " << (page.*row.type).name();
        }
    }
}

// Moving the focus away from the hidden edit copies its text to the plain one, and the same holds
// the other way after RBShowPassword.
TEST_F(WanPageTest, EachPasswordFieldHandsItsTextToTheOtherWhenItLosesTheFocus) {
    refresh(wanReply("pppoe", 1, 1));
    page.PasswordEdtPPPoEPassword.setFocus();
    page.PasswordEdtPPPoEPassword.setText("typed hidden");
    page.btnWANApply.setFocus();
    EXPECT_EQ(page.EdtPPPoEPassword.text(), "typed hidden");
    page.RBShowPassword.click();
    page.EdtPPPoEPassword.setFocus();
    page.EdtPPPoEPassword.setText("typed plain");
    page.EdtPPPoEUserName.setFocus();
    EXPECT_EQ(page.PasswordEdtPPPoEPassword.text(), "typed plain");
}

// The router is on PPPoE and its reply takes 2.5 s (within the exchange deadlines). Until it lands
// the page shows nothing of the router's: Apply refuses and sends nothing. A change made while a
// later read runs carries what the page shows, never the values that read brings.
TEST_F(WanPageTest, ApplyBeforeTheReadLandsIsRefusedAndARunningReadNeverRewritesTheChange) {
    // Every reply now waits 2500 before it arrives, so the Apply at 100 lands while the read is
    // still running.
    http.setLatency(2500, kit::sleepMs);
    http.queueOk(wanReply("pppoe", 1, 1, "olduser"));
    kit::startThread([this] { page.refreshFromRouter(); });
    time.advance(100);
    page.btnWANApply.click();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Mesg2_Error9"});
    // Once the worker is done and the clock advances, the reply has been applied and PPPoE is
    // checked.
    kit::waitForWorkers();
    time.advance(1);
    // The refused Apply sent nothing.
    EXPECT_EQ(requestCount(), 1u); // the read only
    ASSERT_TRUE(page.RBWANPPPoE.checked());

    // The user picks Automatic IP and applies while another read of the PPPoE settings runs.
    http.setHandler([](const platform::HttpRequest& request) {
        return platform::ScriptedHttp::ok(request.body.empty() ? wanReply("pppoe", 1, 1, "olduser")
                                                               : "");
    });
    page.RBWANAutomatic.setChecked(true);
    // This read goes through the channel directly, not through the page, and it is still running
    // when Apply is clicked.
    kit::startThread([this] { channel.sendCommand_WANInfo(channel::kDirectionGet); });
    time.advance(100);
    page.btnWANApply.click();
    kit::waitForWorkers();
    // Only sets have a body, so these are the set_wan_info requests.
    std::vector<std::string> sets;
    for (const platform::HttpRequest& request : http.requests())
        if (!request.body.empty()) sets.push_back(request.body);
    // The one set carries dhcp, as the page shows, not the PPPoE values that the running read
    // returns.
    EXPECT_EQ(sets,
              std::vector<std::string>{kSetWan + "&wan_proto=dhcp&wan_dnsenable_x=1&wan_unit=0"});
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"Mesg2_Error9", "Mesg2_Success1"}));
}

// A failed first read leaves nothing to apply: the click is refused with Mesg2_Error9 and no
// request goes out.
TEST_F(WanPageTest, AfterAFailedReadApplyRefusesAndSendsNothing) {
    refreshFails();
    const size_t before = requestCount();
    page.btnWANApply.click();
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Mesg2_Error9"});
}

// With automatic address and DNS only the type and the DNS flag are sent, so the cleared address
// field is not checked.
TEST_F(WanPageTest, ApplyWithAutomaticIpAndDnsSendsWithoutLookingAtAnyAddress) {
    refresh(wanReply("dhcp", 1, 1));
    page.WANIPAddrMemo.clear();
    apply();
    EXPECT_TRUE(host_.texts.empty());
    EXPECT_EQ(lastBody(), kSetWan + "&wan_proto=dhcp&wan_dnsenable_x=1&wan_unit=0");
    EXPECT_EQ(host_.events, (std::vector<std::string>{"progress", "progress closed"}));
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Mesg2_Success1"});
}

// The DNS answer is No (dnsEnable 0), so Apply checks the DNS field; its empty third part gets the
// focus and nothing is sent.
TEST_F(WanPageTest, AutomaticIpWithItsOwnDnsNeedsEveryDnsField) {
    refresh(wanReply("dhcp", 0, 1));
    page.DNS1AutoMemo.setText("9.9..9");
    const size_t before = requestCount();
    apply(false);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(host_.texts, std::vector<std::string>{"9.9..9 is not a valid IP address!"});
    EXPECT_EQ(host_.kinds, std::vector<int>{kMessageError});
    EXPECT_TRUE(page.DNS1AutoMemo.field(2).focused());

    // A valid address is sent as wan_dns1_x with wan_dnsenable_x=0.
    page.DNS1AutoMemo.setText("9.9.9.9");
    apply();
    EXPECT_EQ(lastBody(),
              kSetWan + "&wan_proto=dhcp&wan_dnsenable_x=0&wan_dns1_x=9.9.9.9&wan_unit=0");
}

TEST_F(WanPageTest, AStaticAddressIsCheckedAndItsOctetsSentAsDecimalNumbers) {
    refresh(wanReply("static", 1, 1));
    const size_t before = requestCount();
    page.WANIPAddrMemo.setText("127.0.0.1");
    apply(false);
    page.WANIPAddrMemo.setText("10.0.0.1");
    page.WANMaskMemo.setText("0.0.0.0");
    apply(false);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(host_.texts, (std::vector<std::string>{"127.0.0.1 is not a valid IP address!",
                                                     "10.0.0.1 is not a valid IP address!"}));
    EXPECT_TRUE(page.WANIPAddrMemo.field(0).focused());
    EXPECT_EQ(page.WANIPAddrMemo.field(0).selectedText(), "10");

    page.WANIPAddrMemo.setText("010.0.0.01");
    page.WANMaskMemo.setText("255.255.255.0");
    apply();
    EXPECT_EQ(lastBody(), kSetWan + "&wan_proto=static&wan_ipaddr_x=10.0.0.1&wan_netmask_x=255.255."
                                    "255.0&wan_gateway_x=10.1.0.1&wan_dns1_x=8.8.4.4&wan_unit=0");
    EXPECT_EQ(page.WANIPAddrMemo.text(), "10.0.0.1");
}

// The body takes the addresses and options from the dialog and percent-encodes the account: space
// as %20, & as %26 and = as %3D.
TEST_F(WanPageTest, PppoeSendsTheDialogsAddressesAndOptionsWithTheAccountEncoded) {
    refresh(wanReply("pppoe", 0, 0));
    page.EdtPPPoEUserName.setText("john smith&co");
    page.RBShowPassword.click();
    page.EdtPPPoEPassword.setText("p=w");
    // The gateway's empty third part is sent as 0, giving 10.1.0.1.
    pppoe.GatewayMemo.setText("10.1..1");
    pppoe.first.EdtServiceName.setText("my isp");
    apply();
    EXPECT_EQ(lastBody(), kSetWan +
                              "&wan_proto=pppoe&wan_ipaddr_x=10.1.2.3&wan_netmask_x=255.255.0.0"
                              "&wan_gateway_x=10.1.0.1&wan_dnsenable_x=0&wan_dns1_x=8.8.4.4"
                              "&wan_pppoe_username=john%20smith%26co&wan_pppoe_passwd=p%3Dw"
                              "&wan_dhcpenable_x=0&wan_pppoe_idletime=300&wan_pppoe_mtu=1400"
                              "&wan_pppoe_mru=1450&wan_pppoe_service=my%20isp&wan_pppoe_ac=ac1"
                              "&wan_pppoe_options_x=lcp-echo&wan_unit=0");
    // The empty gateway field was written back as 0 in the dialog.
    EXPECT_EQ(pppoe.GatewayMemo.text(), "10.1.0.1");
}

// The 500 answer shows Mesg2_Fail1, and the edited gateway stays as typed.
TEST_F(WanPageTest, AFailedSetSaysNotSavedAndKeepsTheEntries) {
    refresh(wanReply("static", 1, 1));
    page.GatewayMemo.setText("10.1.0.254");
    http.queue(platform::ScriptedHttp::status(500, "Error"));
    page.btnWANApply.click();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Mesg2_Fail1"});
    EXPECT_EQ(page.GatewayMemo.text(), "10.1.0.254");
}

// Escape while the set waits for the router: the progress notice closes and nothing says the
// change failed (the cancel is the user's own act).
TEST_F(WanPageTest, ASetCancelledByACloseSaysNothing) {
    refresh(wanReply("static", 1, 1));
    http.setLatency(2500, kit::sleepMs);
    kit::testing::pressKey(form, kit::kKeyEscape);
    apply();
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.events.back(), "progress closed");
    kit::processMessages();
}

// The headless modal hook gets the dialog; clicking Cancel inside it ends the modal run, after
// which the dialog is hidden.
TEST_F(WanPageTest, MoreConfigOpensTheDialogModally) {
    bool opened = false;
    kit::headless().onModal = [&](kit::Form& modal) {
        opened = &modal == &pppoe;
        pppoe.btnCancel.click();
    };
    page.LabMoreConfig.click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(pppoe.visible());
}

// Starts from a PPPoE reply with a configured address (dhcpenable 0) and the dialog shown, so
// RBWANIPAutoNo is checked.
class PppoeDialogTest : public WanPageTest {
  protected:
    PppoeDialogTest() {
        refresh(wanReply("pppoe", 0, 0));
        pppoe.show();
    }
    // The options as the user types them into the set on show.
    void typeOptions(const std::string& idle, const std::string& mtu, const std::string& mru) {
        // The first option set is shown with a configured address and the second with an automatic
        // one.
        PppoeOptionFields& shown = pppoe.RBWANIPAutoNo.checked() ? pppoe.first : pppoe.second;
        shown.EdtIdleTime.setText(idle);
        shown.EdtMTU.setText(mtu);
        shown.EdtMRU.setText(mru);
    }
};

// One option case; refusal is the expected text, and focused points to the field that must hold
// the focus.
struct OptionRow {
    const char* idle;
    const char* mtu;
    const char* mru;
    const char* refusal; // empty when OK closes the dialog
    kit::Edit PppoeOptionFields::*focused;
};

// Idle time must lie in 0..4294967295 and may be empty; MTU and MRU must lie in 576..1492 and may
// not be empty.
TEST_F(PppoeDialogTest, OkChecksIdleTimeThenMtuThenMruOnTheSetThatIsShown) {
    using F = PppoeOptionFields;
    const std::string units = "Please enter a value between 576 to 1492.";
    const std::string idle = "Please enter a value between 0 to 4294967295.";
    const OptionRow table[] = {
        {"0", "576", "1492", "", nullptr},
        {"4294967295", "1492", "576", "", nullptr},
        {"", "1400", "1400", "", nullptr},
        {"4294967296", "1400", "1400", idle.c_str(), &F::EdtIdleTime},
        {"30", "575", "1400", units.c_str(), &F::EdtMTU},
        {"30", "1493", "1400", units.c_str(), &F::EdtMTU},
        {"30", "1400", "", units.c_str(), &F::EdtMRU},
        {"30", "1400", "1493", units.c_str(), &F::EdtMRU},
    };
    // The whole table runs once for each address mode, since each mode shows its own set of
    // fields.
    for (const bool ipAuto : {false, true}) {
        (ipAuto ? pppoe.RBWANIPAutoYes : pppoe.RBWANIPAutoNo).click();
        PppoeOptionFields& shown = ipAuto ? pppoe.second : pppoe.first;
        for (const OptionRow& row : table) {
            SCOPED_TRACE(std::string(row.idle) + "/" + row.mtu + "/" + row.mru);
            host_.texts.clear();
            // A successful OK closes the dialog, so each row shows it again before typing.
            pppoe.show();
            typeOptions(row.idle, row.mtu, row.mru);
            pppoe.btnOK.click();
            // An empty refusal means OK must close the dialog with no message.
            if (*row.refusal == '\0') {
                EXPECT_TRUE(host_.texts.empty());
                EXPECT_FALSE(pppoe.visible());
                continue;
            }
            EXPECT_EQ(host_.texts, std::vector<std::string>{row.refusal});
            EXPECT_TRUE(pppoe.visible());
            // The refused field holds the focus with all its text selected.
            EXPECT_TRUE((shown.*row.focused).focused());
            EXPECT_EQ((shown.*row.focused).selectedText(), (shown.*row.focused).text());
        }
    }
}

// An automatic address shows the second set, hides the first and hides the address field.
TEST_F(PppoeDialogTest, OkCopiesTheShownSetIntoTheOtherAndAnEmptyIdleTimeBecomesZero) {
    pppoe.RBWANIPAutoYes.click();
    EXPECT_TRUE(pppoe.second.EdtMTU.visible());
    EXPECT_FALSE(pppoe.first.EdtMTU.visible());
    EXPECT_FALSE(pppoe.WANIPAddrMemo.visible());
    typeOptions("", "1300", "1310");
    pppoe.second.EdtAccessConcentratorName.setText("ac two");
    // OK copies the shown set into the other, writes "0" for the empty idle time in both, and
    // copies the access concentrator name too.
    pppoe.btnOK.click();
    EXPECT_EQ(pppoe.first.EdtIdleTime.text(), "0");
    EXPECT_EQ(pppoe.second.EdtIdleTime.text(), "0");
    EXPECT_EQ(pppoe.first.EdtMRU.text(), "1310");
    EXPECT_EQ(pppoe.first.EdtAccessConcentratorName.text(), "ac two");
}

// A multicast address is refused, but the malformed gateway ".." is not checked, so the next OK
// closes the dialog.
TEST_F(PppoeDialogTest, AConfiguredWanAddressIsCheckedButNotTheGateway) {
    pppoe.RBWANIPAutoNo.click();
    pppoe.WANIPAddrMemo.setText("224.0.0.1");
    pppoe.btnOK.click();
    EXPECT_EQ(host_.texts, std::vector<std::string>{"224.0.0.1 is not a valid IP address!"});
    EXPECT_TRUE(pppoe.visible());
    pppoe.WANIPAddrMemo.setText("100.64.0.2");
    pppoe.GatewayMemo.setText("..");
    pppoe.btnOK.click();
    EXPECT_FALSE(pppoe.visible());
}

TEST_F(PppoeDialogTest, CancelPutsBackWhatTheRouterReportedOkKeepsWhatWasTyped) {
    pppoe.RBWANIPAutoYes.click();
    typeOptions("5", "600", "700");
    pppoe.WANIPAddrMemo.setText("1.1.1.1");
    pppoe.btnCancel.click();
    EXPECT_FALSE(pppoe.visible());
    EXPECT_TRUE(pppoe.RBWANIPAutoNo.checked());
    EXPECT_EQ(pppoe.WANIPAddrMemo.text(), "10.1.2.3");
    EXPECT_EQ(pppoe.second.EdtIdleTime.text(), "300");
    EXPECT_EQ(pppoe.second.EdtMTU.text(), "1400");

    // After Cancel the configured address is chosen again, so the typed options go into the first
    // set and OK keeps them.
    pppoe.show();
    typeOptions("5", "600", "700");
    pppoe.btnOK.click();
    pppoe.show();
    EXPECT_EQ(pppoe.first.EdtMTU.text(), "600");
}

// "1a2-. 3" keeps only its digits, "123", and Backspace then removes the 3.
TEST_F(PppoeDialogTest, NumericOptionFieldsTakeDigitsAndBackspaceOnly) {
    for (kit::Edit* field : {&pppoe.first.EdtIdleTime, &pppoe.second.EdtMTU, &pppoe.first.EdtMRU}) {
        field->setText("");
        field->typeText("1a2-. 3");
        field->pressKey(kit::Edit::kBackspace);
        EXPECT_EQ(field->text(), "12") << field->name();
    }
    // The service name is not numeric, so a space is kept.
    pppoe.first.EdtServiceName.setText("");
    pppoe.first.EdtServiceName.typeText("a b");
    EXPECT_EQ(pppoe.first.EdtServiceName.text(), "a b");
}

// The value of `key` in a form body ("" when it has none).
std::string formValue(const std::string& body, const std::string& key) {
    // Looks for "&key=", which never matches the first pair, action_mode; the value runs to the
    // next '&' or to the end.
    const std::string marker = "&" + key + "=";
    const size_t at = body.find(marker);
    if (at == std::string::npos) return "";
    const size_t start = at + marker.size();
    return body.substr(start, body.find('&', start) - start);
}

// Random interleavings of reads (whole, slow, failing, cut short, a page instead of items) on the
// refresh worker and the user's changes on the UI thread: every set_wan_info that reaches the
// router carries only a user name and a password that the user typed or the router reported in a
// whole reply.
TEST_F(WanPageTest, RandomReadsAndChangesSendOnlyTypedOrReportedValues) {
    // 2000 runs of 8 random steps each.
    constexpr int kRuns = 2000;
    constexpr int kSteps = 8;
    // A fixed seed gives the same sequence of picks on every run of the test.
    std::minstd_rand random(20261213);
    // Returns a value in 0..n-1.
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // "" is allowed because formValue returns it when a set carries no account keys, as sets for
    // other types may.
    std::set<std::string> allowed{""}; // what was typed or reported
    // The handler runs on worker threads, so the reply counter is atomic.
    std::atomic<int> replies{0};
    http.setHandler([&](const platform::HttpRequest& request) {
        if (!request.body.empty()) return platform::ScriptedHttp::ok("");
        // Each reply takes the next n: the type cycles by n % 3 and the reply's shape by n % 5,
        // and the user name is "router" followed by n.
        const int n = replies++;
        const std::string user = "router" + std::to_string(n);
        const std::string whole = wanReply(n % 3 == 0   ? "pppoe"
                                           : n % 3 == 1 ? "static"
                                                        : "dhcp",
                                           1, 1, user);
        switch (n % 5) {
        case 0:
            return platform::ScriptedHttp::ok(whole);
        case 1: // slow in real time, so that the user's clicks land while it runs
            platform::sleepMs(2);
            return platform::ScriptedHttp::ok(whole);
        case 2:
            return platform::ScriptedHttp::status(500, "Internal Server Error");
        case 3: // cut short before its last item
            // Half the reply, which leaves out its later items.
            return platform::ScriptedHttp::ok(whole.substr(0, whole.size() / 2));
        default:
            // An HTML page where the items should be.
            return platform::ScriptedHttp::ok("<html><body>Busy</body></html>");
        }
    });
    kit::RadioButton* types[] = {&page.RBWANAutomatic, &page.RBWANStatic, &page.RBWANPPPoE};
    for (int run = 0; run < kRuns; ++run) {
        // Each run begins with a close.
        page.windowClosed();
        for (int step = 0; step < kSteps; ++step) {
            switch (pick(4)) {
            case 0:
                // A read on the worker thread, as in the full refresh.
                kit::startThread([this] { page.refreshFromRouter(); });
                // Half the reads land before the next step, whatever the machine's speed; the
                // others race the user's steps.
                if (pick(2) == 0) {
                    kit::waitForWorkers();
                    time.advance(1);
                }
                break;
            // Each typed value differs and is allowed before it is typed, so any set that carries
            // it passes.
            case 1: {
                const std::string typed =
                    "typed" + std::to_string(run) + "-" + std::to_string(step);
                // The same text goes into the user name and the hidden password.
                allowed.insert(typed);
                // A random type is checked without a click.
                types[pick(3)]->setChecked(true);
                page.EdtPPPoEUserName.setText(typed);
                page.PasswordEdtPPPoEPassword.setText(typed);
                break;
            }
            case 2:
                page.btnWANApply.click();
                break;
            default:
                // Under the exchange deadlines, so that a running exchange is not cut.
                time.advance(static_cast<uint32_t>(pick(2500)));
            }
        }
        // Every read of a run has finished and its result landed before the next run closes the
        // page.
        kit::waitForWorkers();
        time.advance(1);
    }
    // Only n % 5 of 0 or 1 gave a whole reply, so only those user names count as reported.
    for (int n = 0; n < replies; ++n)
        if (n % 5 < 2) allowed.insert("router" + std::to_string(n));
    // Every whole reply reports the password "secret".
    allowed.insert("secret"); // the password of every whole reply
    int sets = 0;
    for (const platform::HttpRequest& request : http.requests()) {
        if (request.body.empty()) continue;
        ++sets;
        // Each set's user name and password must have been typed or reported in a whole reply.
        EXPECT_TRUE(allowed.count(formValue(request.body, "wan_pppoe_username"))) << request.body;
        EXPECT_TRUE(allowed.count(formValue(request.body, "wan_pppoe_passwd"))) << request.body;
    }
    // The runs did reach the router, and were refused while the page held nothing read.
    EXPECT_GT(sets, 50);
    EXPECT_GT(std::count(host_.messages.begin(), host_.messages.end(), "Mesg2_Error9"), 50);
}

} // namespace
